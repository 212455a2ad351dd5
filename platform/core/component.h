// Component: the base of every behaviour attached to an object. The scene calls a component's lifecycle hooks
// while its object is active in the hierarchy: created (once, after the scene or copy that holds it is
// built), started (once, before its first fixed step, frame or pause), every fixed step, every frame, the
// physics contact calls (dispatched after each physics step), enabled/disabled as its object's activity
// changes, and destroyed. Components of inactive objects get no calls. Components are copied by value when a
// template is copied, so derive from ComponentOf<T>, which supplies the copy; references to siblings are
// found again in OnCreate. The frame loop calls components type by type, the types in the order they first
// entered play and each type's components in creation order.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/block_pool.h"
#include "platform/core/frame_clock.h"
#include "platform/core/handle.h"

namespace platform {

class Object;
class Scene;
class Collider;
class Component;
struct Collision;

// Calls one hook on the first count components of a list, each that is callable.
using RunCalls = void (*)(const std::vector<Component*>& components, std::size_t count);
struct FrameHooks {
    RunCalls update = nullptr;
    RunCalls fixedUpdate = nullptr;
    bool create = true;  // the type has an OnCreate of its own: pieces by the thousand mostly have none
    bool enable = true;  // the same for OnEnable
};

class Component {
public:
    Component() = default;
    // A copy starts a fresh life: no owner, no handle, not created or started; it is of the same type.
    Component(const Component& other) : hooks_(other.hooks_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    [[nodiscard]] virtual std::unique_ptr<Component> Clone() const = 0;
    // The type's name as the dump lists it.
    [[nodiscard]] virtual const char* TypeName() const = 0;

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnCollisionBegin(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnDestroy() {}
    // The run's pause began (true) or ended (false): called at the start of the frame it takes effect in, on
    // every started component whose object is active; a pause starts what is waiting first
    // (platform/core/pause.h).
    virtual void OnPause(bool /*paused*/) {}
    // A named action sent to the object (animation events, automation).
    virtual void OnAction(std::string_view /*name*/) {}
    // Extra fields for the state dump of this component's object ("text" for labels).
    virtual void DumpFields(nlohmann::json& /*out*/) const {}
    // This component as a collider, or nullptr: the physics world asks it of every component of each body
    // that enters play, and a dynamic_cast across the leaf types' two bases costs far more.
    [[nodiscard]] virtual Collider* AsCollider() { return nullptr; }

    // One address per leaf type (see ComponentOf), so a lookup by exact type compares two addresses: the
    // type's hooks, which every component of it holds.
    [[nodiscard]] const void* TypeKey() const { return hooks_; }

    [[nodiscard]] Object& GetObject() const { return *object_; }
    [[nodiscard]] Scene& GetScene() const;
    // Taken on first use: most components are never referred to, and thousands enter play with a level.
    [[nodiscard]] Handle SelfHandle() const {
        if (!handle_) handle_ = HandleTable::Add(const_cast<Component*>(this));
        return handle_;
    }
    [[nodiscard]] bool IsCreated() const { return HasFlag(kCreated); }
    [[nodiscard]] bool IsStarted() const { return HasFlag(kStarted); }
    [[nodiscard]] bool IsDestroying() const { return HasFlag(kDestroying); }
    // The scene numbers its components as they are created; the frame loop calls them in this order.
    [[nodiscard]] std::uint32_t CreationOrder() const { return order_; }
    // Started, not being destroyed, and its object active in the hierarchy: the frame loop calls it.
    [[nodiscard]] bool IsCallable() const {
        return (flags_ & (kStarted | kInActiveHierarchy | kDestroying)) == (kStarted | kInActiveHierarchy);
    }
    // Seconds of the current frame, or of the fixed step inside fixed-step and contact calls.
    [[nodiscard]] float DeltaTime() const {
        if (clock_ == FrameClock::played) return FrameClock::played->StepDeltaTime();
        return clock_->StepDeltaTime();
    }
    // Game time in seconds since the scene was loaded.
    [[nodiscard]] double Time() const { return clock_->time; }

private:
    friend class Object;
    friend class Scene;
    template <class T, class Base>
    friend class ComponentOf;

    Object* object_ = nullptr;
    const FrameClock* clock_ = nullptr;
    mutable Handle handle_;
    // The lifecycle in one byte, so the frame loop's test of three flags is one load and one compare.
    enum : std::uint8_t {
        kCreated = 1 << 0,
        kStarted = 1 << 1,
        kEnabledCalled = 1 << 2,
        kDestroying = 1 << 3,
        kRemoved = 1 << 4,            // removed on its own, not with its object
        kInActiveHierarchy = 1 << 5,  // mirrors the object's flag, so the frame loop reads one place
    };
    [[nodiscard]] bool HasFlag(std::uint8_t flag) const { return (flags_ & flag) != 0; }
    void SetFlag(std::uint8_t flag, bool on) {
        flags_ = static_cast<std::uint8_t>(on ? flags_ | flag : flags_ & ~flag);
    }
    std::uint8_t flags_ = 0;
    std::uint32_t order_ = 0;
    // How the frame loop calls this type's frame and fixed-step hooks: a loop over the type's components, or
    // nullptr for a hook the type does not override (10,000 bricks that do nothing per step cost nothing per
    // step). The same hooks for every component of a type, set by ComponentOf and kept in each, so that a
    // level's thousands of pieces enter play and find their siblings without a virtual call.
    const FrameHooks* hooks_ = nullptr;
};

// The base of every leaf component type T (nothing derives from T), between T and Base (Component, or an
// abstract kind of component such as Collider). It supplies the copy, draws T's storage from T's own pool,
// gives T an exact-type key and gives the frame loop direct, inlinable calls of T's hooks.
template <class T, class Base = Component>
class ComponentOf : public Base, public Pooled<T> {
public:
    using Leaf = T;

    ComponentOf() { Component::hooks_ = &kHooks; }

    [[nodiscard]] std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    static const void* Key() { return &kHooks; }

private:
    static void RunUpdates(const std::vector<Component*>& components, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            if (components[i]->IsCallable()) static_cast<T*>(components[i])->T::OnUpdate();
    }
    static void RunFixedUpdates(const std::vector<Component*>& components, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            if (components[i]->IsCallable()) static_cast<T*>(components[i])->T::OnFixedUpdate();
    }
    // A hook that T does not declare still names Component's, whose type says so.
    using Hook = void (Component::*)();
    static constexpr FrameHooks kHooks{
        std::is_same_v<decltype(&T::OnUpdate), Hook> ? nullptr : &RunUpdates,
        std::is_same_v<decltype(&T::OnFixedUpdate), Hook> ? nullptr : &RunFixedUpdates,
        !std::is_same_v<decltype(&T::OnCreate), Hook>,
        !std::is_same_v<decltype(&T::OnEnable), Hook>,
    };
};

// A type with its own ComponentOf base.
template <class T>
concept LeafComponent = std::is_same_v<typename T::Leaf, T>;

}  // namespace platform
