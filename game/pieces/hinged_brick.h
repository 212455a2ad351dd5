// HingedBrick: a brick that hangs on two hinge joints (a dynamic body held at both ends). The first time the
// ball lands on it, the hinge on the ball's side gives way with a creak (the left one when the ball is
// exactly above the brick's position) and the brick swings down on that side by physics alone; later
// touches change nothing, and so does a touch that has just broken the brick (its Breakable, listed first,
// heard it before). The left hinge is the first HingeJoint of the object, the right one the second.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/hinge_joint.h"

class HingedBrick : public platform::ComponentOf<HingedBrick> {
public:
    // Played when a hinge gives way; replaced then by a copy under the brick, which plays it.
    platform::Ref<platform::AudioSource> creak;
    platform::Ref<platform::HingeJoint> left;   // the first hinge joint of the object, taken at creation
    platform::Ref<platform::HingeJoint> right;  // the second one
    bool isOneHingeDestroyed = false;

    [[nodiscard]] const char* TypeName() const override { return "HingedBrick"; }
    void OnCreate() override;
    void OnCollisionBegin(const platform::Collision& collision) override;
    // Its body asleep: hanging still, on both hinges until the ball first lands on it, on one once it has
    // stopped swinging.
    [[nodiscard]] bool AtRest() const;
};
