// RevivalGrace: the ball's grace after a second chance. The revived ball starts where it last landed, which
// is often inside the hazard that killed it; for `seconds` after the revival hazards do not kill it, and the
// grace holds on for as long as the ball still touches one, so it ends only once the ball is clear. The drawn
// ball blinks through the grace, and the revival throws a copy of `burst` (which carries its own chime): the
// player sees and hears that the ball is back. The trail of the drawn ball starts afresh at the revival.
//
// It sits on the ball beside Player, which starts it (Revive) and asks it before a hazard kills (Holds).
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class SpriteRenderer;
class TrailRenderer;
}  // namespace platform

class RevivalGrace : public platform::ComponentOf<RevivalGrace> {
public:
    float seconds = 1.5f;                   // game seconds of grace after a revival, at the least
    float blinkSeconds = 0.16f;             // one blink of the drawn ball: dim, then full
    float dimAlpha = 0.3f;                  // the drawn ball's opacity in the dim half of a blink
    platform::Ref<platform::Object> burst;  // effect template thrown at the revival point; set in the scene

    [[nodiscard]] const char* TypeName() const override { return "RevivalGrace"; }
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    // Starts the grace at the ball's present position: the burst, then the blinking.
    void Begin();
    // Player tells it of every hazard the ball touches; while the grace lasts this keeps it going.
    void HazardTouched() { touched_ = true; }
    // Hazards do not kill now.
    [[nodiscard]] bool Holds() const { return holds_; }

private:
    void End();

    platform::SpriteRenderer* drawn_ = nullptr;  // the child "PlayerSprite", blinked
    platform::TrailRenderer* trail_ = nullptr;   // its trail, cleared at the revival
    bool holds_ = false;
    bool touched_ = false;  // a hazard was touched since the last fixed step
    float left_ = 0;        // seconds of the grace's least length still to run
    float blinkClock_ = 0;  // seconds into the grace, for the blinking
};
