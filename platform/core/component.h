// Component: the base of every behaviour attached to an object. The scene calls a component's lifecycle hooks
// while its object is active in the hierarchy: created (once, after the scene or copy that holds it is
// built), started (once, before its first fixed step or frame), every fixed step, every frame, the physics
// contact calls (dispatched after each physics step), enabled/disabled as its object's activity changes, and
// destroyed. Components of inactive objects get no calls. Components are copied by value when a template is
// copied, so derive from ComponentOf<T>, which supplies the copy; references to siblings are found again in
// OnCreate.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <type_traits>

#include "platform/core/handle.h"

namespace platform {

class Object;
class Scene;
class Collider;
struct Collision;

class Component {
public:
    Component() = default;
    // A copy starts a fresh life: no owner, no handle, not created or started.
    Component(const Component&) {}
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
    // A named action sent to the object (animation events, automation).
    virtual void OnAction(std::string_view /*name*/) {}
    // Extra fields for the state dump of this component's object ("text" for labels).
    virtual void DumpFields(nlohmann::json& /*out*/) const {}

    // Which per-frame hooks the type overrides, so the frame loop visits only those (10,000 bricks that do
    // nothing per step cost nothing per step).
    enum FrameCall : unsigned { kCallsUpdate = 1, kCallsFixedUpdate = 2 };
    [[nodiscard]] virtual unsigned FrameCalls() const { return kCallsUpdate | kCallsFixedUpdate; }

    [[nodiscard]] Object& GetObject() const { return *object_; }
    [[nodiscard]] Scene& GetScene() const { return *scene_; }
    [[nodiscard]] Handle SelfHandle() const { return handle_; }
    [[nodiscard]] bool IsCreated() const { return created_; }
    [[nodiscard]] bool IsStarted() const { return started_; }
    [[nodiscard]] bool IsDestroying() const { return destroying_; }
    // Started, not being destroyed, and its object active in the hierarchy: the frame loop calls it.
    [[nodiscard]] bool IsCallable() const { return started_ && inActiveHierarchy_ && !destroying_; }
    // Seconds of the current frame, or of the fixed step inside fixed-step and contact calls.
    [[nodiscard]] float DeltaTime() const;
    // Game time in seconds since the scene was loaded.
    [[nodiscard]] double Time() const;

private:
    friend class Object;
    friend class Scene;

    Object* object_ = nullptr;
    Scene* scene_ = nullptr;
    Handle handle_;
    bool created_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroying_ = false;
    bool removed_ = false;            // removed on its own, not with its object
    bool inActiveHierarchy_ = false;  // mirrors the object's flag, so the frame loop reads one place
};

template <class T>
class ComponentOf : public Component {
public:
    [[nodiscard]] std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    // A hook that T does not declare still names Component's, whose type says so.
    [[nodiscard]] unsigned FrameCalls() const override {
        using Hook = void (Component::*)();
        unsigned calls = 0;
        if constexpr (!std::is_same_v<decltype(&T::OnUpdate), Hook>) calls |= kCallsUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnFixedUpdate), Hook>) calls |= kCallsFixedUpdate;
        return calls;
    }
};

}  // namespace platform
