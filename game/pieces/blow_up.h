// BlowUp: the bomb brick. Any touch of the ball lights the fuse: the trigger "SetFuse" on the bomb's own
// animation state machine, set again at every step the touch lasts, whatever state the ball is in. The fuse
// is the template's animation (it blinks, swells and fizzes); at its end the animation sends the action
// "Explode", which plays the explosion sound, leaves a copy of the explosion template where the bomb was and
// destroys the bomb. The explosion is a hazard of its own for a moment.
//
// The ball under the fire power-up passes through as a trigger; its touch lights the fuse all the same.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "game/pieces/frame_time.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Animator;
}

class BlowUp : public platform::ComponentOf<BlowUp> {
public:
    platform::Ref<platform::Object> explosion;  // template of the blast left where the bomb was
    // Played at the explosion from a free-standing copy, which outlives the bomb.
    platform::Ref<platform::AudioSource> explosionSound;
    platform::Animator* CMP_Anim = nullptr;  // the bomb's own, taken at creation

    [[nodiscard]] const char* TypeName() const override { return "BlowUp"; }
    void OnCreate() override;
    void OnCollisionBegin(const platform::Collision& collision) override;
    void OnCollisionStay(const platform::Collision& collision) override;
    void OnTriggerBegin(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnAction(std::string_view name) override;

    // Sound, blast and the bomb's end.
    void Explode();

    // Whether the fuse was lit: until then the bomb only waits, so it may be put out of play far from the
    // view (ViewSleep).
    [[nodiscard]] bool IsLit() const { return lit_; }
    // Brings a waiting bomb that was out of play up to where its frames would have taken it: its animation
    // over the frames of the list up to animatedTo (the frame whose animation ran last).
    void CatchUp(std::span<const FrameTime> frames, std::int64_t animatedTo);

private:
    void Touch(const platform::Object* other);

    bool lit_ = false;
};
