/*
 * Looks a skin up by name in the selector's table, colours the trail and the bounce splash from
 * it, and keeps its three sprites for the ball's later changes of state. OnCreate finds the sprite
 * child first, because the skin's trail, the drawing and the turning all go through it. SetSkin
 * only stores sprites; SwitchSprite is what puts one on screen. RotAnim records where a turn
 * starts and ends, and OnUpdate carries it out frame by frame.
 */
#include "game/ball/skin_controller.h"

#include "game/ball/player.h"
#include "game/common/saved_keys.h"
#include "game/common/skin.h"
#include "game/frontend/skin_selector.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/storage/preferences.h"

namespace {

constexpr const char* kDefaultSkin = "default";
constexpr float kQuarterTurn = 90;  // degrees, clockwise

}  // namespace

void SkinController::OnCreate() {
    SPRITE_Tr = GetObject().Child("PlayerSprite");
    CMP_SPRITE_Spr = SPRITE_Tr ? SPRITE_Tr->GetComponent<platform::SpriteRenderer>() : nullptr;
    if (!CMP_SPRITE_Spr)
        platform::LogWarning("BALL: '" + GetObject().Path() +
                             "' has no child \"PlayerSprite\" with a SpriteRenderer; no skin is shown");
    if (!selector)
        platform::LogWarning("BALL: '" + GetObject().Path() +
                             "' has no skin selector; the ball wears no skin");
    SetSkin(Skin());
}

std::string SkinController::Skin() const {
    return platform::Preferences::Instance().GetString(saved_keys::kSkin);
}

void SkinController::SetSkin(const std::string& name) {
    auto& prefs = platform::Preferences::Instance();
    Sprites found = ApplyNamed(name, TrailOn(SPRITE_Tr));
    // All three sprites must be present: a skin lacking just one is treated like a name that was
    // not found.
    if (found.normal && found.dead && found.win) {
        prefs.SetString(saved_keys::kSkin, name);
    } else {
        prefs.SetString(saved_keys::kSkin, kDefaultSkin);
        // The fallback colours the trail on the ball itself.
        found = ApplyNamed(kDefaultSkin, TrailOn(&GetObject()));
    }
    _normal = found.normal;
    _dead = found.dead;
    _win = found.win;
}

SkinController::Sprites SkinController::ApplyNamed(const std::string& name, platform::TrailRenderer* trail) {
    Sprites found;
    // Without a table the result is empty for the fallback name too, so SetSkin ends with three
    // empty sprites.
    if (!selector) return found;
    const Player* player = GetObject().GetComponent<Player>();
    // The splash is still the scene's template here, so the ball's copy of it carries the colour.
    platform::ParticleSystem* splash = player && player->brickSplashPs
                                           ? player->brickSplashPs->GetComponent<platform::ParticleSystem>()
                                           : nullptr;
    // Every match is applied: a later skin of the same name wins.
    for (const platform::Ref<::Skin>& entry : selector->skins) {
        // The leading :: is needed: inside this class plain Skin means the member function, not
        // the type.
        const ::Skin* skin = entry.Get();
        if (!skin || skin->skinName != name) continue;
        found = {skin->normal, skin->dead, skin->win};
        if (trail) trail->colorGradient = skin->trailColor;
        if (splash) splash->startColor = skin->particleSplash;
    }
    return found;
}

// Accepts null, so a ball without its sprite child simply has no trail to colour.
platform::TrailRenderer* SkinController::TrailOn(platform::Object* object) const {
    return object ? object->GetComponent<platform::TrailRenderer>() : nullptr;
}

void SkinController::SwitchSprite(SkinState state) {
    if (!CMP_SPRITE_Spr) return;
    switch (state) {
        case SkinState::Win:
            CMP_SPRITE_Spr->sprite = _win;
            break;
        case SkinState::Dead:
            CMP_SPRITE_Spr->sprite = _dead;
            break;
        default:
            CMP_SPRITE_Spr->sprite = _normal;
            break;
    }
}

void SkinController::RotAnim() {
    if (!SPRITE_Tr) return;
    isPlayingRotationAnimation = true;
    rotationAnimationTimer = 0;
    // Starting from the angle drawn now avoids a jump when a bounce comes in mid-turn: caught at
    // -40 degrees, the new turn ends at -130.
    lastRotation = SPRITE_Tr->Rotation();
    rotatingTowards = lastRotation - kQuarterTurn;
}

void SkinController::OnUpdate() {
    if (!isPlayingRotationAnimation || !SPRITE_Tr) return;
    // Advanced before use: the first frame after RotAnim already turns the ball.
    rotationAnimationTimer += DeltaTime();
    float angle;
    // For a turn from 0 degrees lasting 0.3 s, a timer of 0.15 gives the halfway angle, -45. Past
    // the duration the exact end angle is set, so uneven frame times leave no remainder.
    if (rotationAnimationTimer <= rotationAnimationDuration) {
        angle = platform::SmoothStep(lastRotation, rotatingTowards,
                                     rotationAnimationTimer / rotationAnimationDuration);
    } else {
        isPlayingRotationAnimation = false;
        rotationAnimationTimer = 0;
        angle = rotatingTowards;
    }
    SPRITE_Tr->SetRotation(angle);
}
