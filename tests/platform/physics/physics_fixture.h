// A scene built by hand and stepped as the runtime's fixed step does it, with boxes to drop and a component
// that records the contact calls its object gets.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace platform::test {

enum class ContactKind { TriggerBegin, TriggerStay, CollisionBegin, CollisionStay };

struct ContactEvent {
    ContactKind kind;
    std::int64_t step;
    std::string other;    // the other object's name
    Collision collision;  // collision calls only; its pointers are valid during the call only
};

class ContactLog : public ComponentOf<ContactLog> {
public:
    [[nodiscard]] const char* TypeName() const override { return "ContactLog"; }
    void OnTriggerBegin(Collider& other) override { Record(ContactKind::TriggerBegin, other, {}); }
    void OnTriggerStay(Collider& other) override { Record(ContactKind::TriggerStay, other, {}); }
    void OnCollisionBegin(const Collision& c) override {
        Record(ContactKind::CollisionBegin, *c.otherCollider, c);
    }
    void OnCollisionStay(const Collision& c) override {
        Record(ContactKind::CollisionStay, *c.otherCollider, c);
    }

    [[nodiscard]] int Count(ContactKind kind) const {
        int n = 0;
        for (const auto& e : events)
            if (e.kind == kind) ++n;
        return n;
    }
    [[nodiscard]] const ContactEvent* First(ContactKind kind) const {
        for (const auto& e : events)
            if (e.kind == kind) return &e;
        return nullptr;
    }

    std::vector<ContactEvent> events;
    // Runs after each recorded call, inside it.
    std::function<void(ContactLog&, const ContactEvent&)> react;

private:
    void Record(ContactKind kind, Collider& other, const Collision& c) {
        events.push_back({kind, GetScene().Clock().frame, other.GetObject().Name(), c});
        if (react) react(*this, events.back());
    }
};

// Remembers the body's velocity at the start of every step, before the physics step runs.
class VelocityProbe : public ComponentOf<VelocityProbe> {
public:
    [[nodiscard]] const char* TypeName() const override { return "VelocityProbe"; }
    void OnFixedUpdate() override { velocity = GetObject().GetComponent<Rigidbody>()->Velocity(); }
    Vec2 velocity;
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { scene.BeginBuilding(); }

    // A box collider at a world position, with a body of the given type or none (a ground fixture), and a
    // log.
    Object& Box(const std::string& name, Vec2 position, Vec2 size,
                std::optional<BodyType> body = std::nullopt, Object* parent = nullptr) {
        Object& o = scene.CreateObject(name, parent);
        o.SetPosition(position);
        if (body) o.AddComponent<Rigidbody>().SetType(*body);
        o.AddComponent<BoxCollider>().SetSize(size);
        o.AddComponent<ContactLog>();
        return o;
    }

    void Build() { scene.FinishBuilding(); }

    // The fixed-step part of a frame, without its end.
    void FixedStep() {
        FrameClock& clock = scene.Clock();
        ++clock.frame;
        clock.time += 0.02;
        scene.FixedStep();
    }

    // Whole frames of one fixed step each.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            FixedStep();
            scene.EndOfFrame();
        }
    }

    [[nodiscard]] PhysicsWorld& World() { return scene.System<PhysicsWorld>(); }
    [[nodiscard]] std::int64_t Now() const { return scene.Clock().frame; }

    static ContactLog& LogOf(Object& o) { return *o.GetComponent<ContactLog>(); }
    static Rigidbody& BodyOf(Object& o) { return *o.GetComponent<Rigidbody>(); }
    static BoxCollider& ColliderOf(Object& o) { return *o.GetComponent<BoxCollider>(); }

    static float SquaredDistance(Vec2 a, Vec2 b) { return (a - b).SquaredLength(); }

    Scene scene{"t"};
};

}  // namespace platform::test
