/*
 * Drives a brick's cycle between solid and ghost with two timers, one frame at a time. OnUpdate
 * and CatchUp both go through Advance, where lastFrame_ stops a frame from counting twice. While
 * isGhosted is set, Advance hands over to Fade, which colours the sprite and ends the phase
 * itself.
 */
#include "game/pieces/fade_in_out.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace {

constexpr platform::Color kOpaque{1, 1, 1, 1};
constexpr platform::Color kClear{1, 1, 1, 0};

}  // namespace

void FadeInOut::OnCreate() {
    ghostTimer = platform::Random::Range(0.0f, ghostEverySeconds);
    CMP_spr = GetObject().GetComponent<platform::SpriteRenderer>();
    CMP_col = GetObject().GetComponent<platform::Collider>();
    if (!CMP_spr || !CMP_col)
        platform::LogWarning("PIECES: ghost brick '" + GetObject().Path() +
                             "' needs a sprite and a collider; it stays solid");
}

void FadeInOut::OnUpdate() {
    Advance({GetScene().Clock().frame, DeltaTime()});
}

void FadeInOut::CatchUp(std::span<const FrameTime> frames) {
    for (const FrameTime& f : frames)
        if (f.frame > lastFrame_) Advance(f);
}

void FadeInOut::Advance(FrameTime time) {
    if (!CMP_spr || !CMP_col || time.frame == lastFrame_) return;
    lastFrame_ = time.frame;
    const float dt = time.dt;
    ghostTimer += dt;
    if (isGhosted) {
        ghostDurationTimer += dt;
        Fade();
        return;
    }
    // The second addition of a solid frame. With the defaults a ghost phase leaves ghostTimer near
    // 1, and the 2 still to go pass in about 1 second.
    ghostTimer += dt;
    if (ghostTimer >= ghostEverySeconds) {
        isGhosted = true;
        ghostTimer = 0;
        CMP_col->SetEnabled(false);
    }
}

void FadeInOut::Fade() {
    if (ghostDurationTimer >= ghostDuration) {
        isGhosted = false;
        ghostDurationTimer = 0;
        CMP_spr->color = kOpaque;
        CMP_col->SetEnabled(true);
        return;
    }
    // A ghostDuration of 0 has already returned above, so half is never 0 in the divisions. With a
    // duration of 1, both 0.25 and 0.75 seconds give an alpha of 0.5, once going out and once
    // coming back.
    const float half = ghostDuration * 0.5f;
    CMP_spr->color = ghostDurationTimer >= half
                         ? platform::Lerp(kClear, kOpaque, (ghostDurationTimer - half) / half)
                         : platform::Lerp(kOpaque, kClear, ghostDurationTimer / half);
}
