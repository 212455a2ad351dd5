// FadeInOut: the ghost brick. Solid and opaque for a while, then a ghost for ghostDuration seconds: its
// collider is off at once (the ball passes through) and its sprite fades out over the first half of the phase
// and back in over the second, ending opaque white and solid again. The ghost timer advances by the frame
// time every frame and once more in every solid frame; a ghost phase starts when it reaches
// ghostEverySeconds, so a solid phase lasts about (ghostEverySeconds - ghostDuration) / 2 seconds. It starts
// at a random point.
#pragma once

#include <cstdint>
#include <span>

#include "game/pieces/frame_time.h"
#include "platform/core/component.h"

namespace platform {
class Collider;
class SpriteRenderer;
}  // namespace platform

class FadeInOut : public platform::ComponentOf<FadeInOut> {
public:
    float ghostEverySeconds = 3;                  // the ghost timer's threshold for a ghost phase, seconds
    float ghostDuration = 1;                      // length of a ghost phase, seconds
    platform::SpriteRenderer* CMP_spr = nullptr;  // the brick's own, taken at creation
    platform::Collider* CMP_col = nullptr;        // the first collider of the brick, taken at creation
    bool isGhosted = false;
    float ghostTimer = 0;  // seconds counted toward the next ghost phase; random in [0, every] at start
    float ghostDurationTimer = 0;  // seconds into the running ghost phase

    [[nodiscard]] const char* TypeName() const override { return "FadeInOut"; }
    void OnCreate() override;
    void OnUpdate() override;
    // Brings a brick that was out of play up to where its frames would have taken it: every frame of the
    // list it has not run yet, in order.
    void CatchUp(std::span<const FrameTime> frames);

private:
    // One frame of the cycle, run once per frame however often it is asked.
    void Advance(FrameTime time);
    void Fade();

    std::int64_t lastFrame_ = -1;  // the last frame the cycle ran
};
