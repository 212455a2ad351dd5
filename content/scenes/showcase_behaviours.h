// Small behaviours of the "Showcase" scene: an object that circles a point (to pull a trail) and one the
// player can drag with a finger or the mouse.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace content {

// Moves its object round a circle.
class OrbitMover : public platform::ComponentOf<OrbitMover> {
public:
    platform::Vec2 centre;
    float radius = 1;
    float degreesPerSecond = 120;

    const char* TypeName() const override { return "OrbitMover"; }
    void OnUpdate() override;

private:
    float angle_ = 0;
};

// A press on the object's sprite picks it up; it then follows that touch until the touch ends.
class DragToMove : public platform::ComponentOf<DragToMove> {
public:
    const char* TypeName() const override { return "DragToMove"; }
    void OnUpdate() override;

private:
    int touch_ = -1;
    platform::Vec2 grabOffset_;  // object position minus the touch's world point
};

}  // namespace content
