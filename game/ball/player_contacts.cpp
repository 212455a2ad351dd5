// The ball's contacts, death, revival, invincibility and fire power-up.
#include <cmath>

#include "game/ball/camera_controller.h"
#include "game/ball/player.h"
#include "game/ball/revival_grace.h"
#include "game/ball/skin_controller.h"
#include "game/common/ball_states.h"
#include "game/flow/main.h"
#include "game/pieces/breakable.h"
#include "game/pieces/power_up.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace {

constexpr float kFinishLineHit = 100;  // units per second: a solid finish line gives a full-strength pulse
constexpr float kDeathHopSpeed = 2;    // units per second, up and at most sideways
constexpr float kDeathSidewaysGain = 100;
constexpr float kDeathSpin = 300;    // degrees per second
constexpr float kReviveLift = 0.2f;  // world units above the brick
constexpr float kDebrisSpeedShare = 0.8f;

// The first contact's normal points straight up: the ball rests on the other's top.
bool LandsOnTop(const platform::Collision& collision) {
    if (collision.contactCount < 1) return false;
    return (collision.contacts[0].normal - platform::Vec2{0, 1}).SquaredLength() < 1e-10f;
}

}  // namespace

bool Player::Dead() const {
    // A slow frame runs several physics steps before the machine takes the "Die" trigger, and the hazard is
    // still touched in the later ones: from the order on, the ball is dead.
    return IsIn(ball_states::kDeath) || CMP_Anim->IsTriggerSet(ball_params::kDie);
}

bool Player::Won() const {
    // Likewise the finish line is still touched after the "Win" bool is set: from then on, the ball has won.
    return IsIn(ball_states::kWin) || CMP_Anim->GetBool(ball_params::kWin);
}

void Player::HandleTrigger(platform::Collider& other) {
    if (!ready_ || Dead()) return;
    platform::Object& object = other.GetObject();
    const bool hazard = object.CompareTag(ball_tags::kDeath);
    if (hazard && CMP_Grace) CMP_Grace->HazardTouched();
    if (object.CompareTag(ball_tags::kLevelComplete)) ReachFinishLine(0);
    // Not during a transition: the pickup stays and is taken at a later step while the contact lasts.
    if (object.CompareTag(ball_tags::kPowerUp) && !CMP_Anim->IsInTransition()) {
        if (auto* powerUp = object.GetComponent<PowerUp>())
            powerUp->ApplyPowerUp(GetObject());
        else
            platform::LogWarning("BALL: '" + object.Path() + "' is tagged \"Power Up\" but has no PowerUp");
    }
    if (IsIn(ball_states::kInvincible)) {
        const auto* breakable = object.GetComponent<Breakable>();
        if (breakable && !breakable->permanentlyBreakable) {
            Bounce(maxPlayerSpeed);
            SpawnExplosion();
        }
        return;
    }
    const bool vulnerable = IsIn(ball_states::kNormalFalling) || IsIn(ball_states::kBouncing);
    if (!vulnerable || !hazard || (CMP_Grace && CMP_Grace->Holds())) return;
    killedBy = object.Name();
    Die();
}

void Player::HandleCollision(const platform::Collision& collision) {
    if (!ready_ || Dead() || !collision.otherObject) return;
    platform::Object& object = *collision.otherObject;
    if (object.CompareTag(ball_tags::kLevelComplete)) ReachFinishLine(kFinishLineHit);
    const bool lands = IsIn(ball_states::kNormalFalling) || IsIn(ball_states::kMenu) ||
                       IsIn(ball_states::kInvincible) || IsIn(ball_states::kWin);
    if (!lands || !object.CompareTag(ball_tags::kBrick) || !LandsOnTop(collision)) return;
    lastBrickContact = &object;
    if (pop) {
        pop->SetVolume(IsIn(ball_states::kMenu) ? idleHopVolume : 1);
        pop->Play();
    }
    Bounce(collision.relativeVelocity.y);
}

void Player::ReachFinishLine(float relativeY) {
    if (Won()) return;
    Bounce(relativeY);
    CMP_Anim->SetBool(ball_params::kWin, true);
    CMP_Skin->SwitchSprite(SkinController::SkinState::Win);
}

void Player::Die() {
    if (!ready_ || Dead() || IsIn(ball_states::kInvincible) || IsIn(ball_states::kPowerUpFireFalling)) return;
    if (death) death->Play();
    CMP_Skin->SwitchSprite(SkinController::SkinState::Dead);
    CMP_Anim->SetTrigger(ball_params::kDie);
    CMP_Rb->SetFreezeRotation(false);
    const float vx =
        platform::Clamp(kDeathSidewaysGain * CMP_Rb->Velocity().x, -kDeathHopSpeed, kDeathHopSpeed);
    CMP_Rb->SetVelocity({vx, kDeathHopSpeed});
    CMP_Rb->SetAngularVelocity(vx >= 0 ? kDeathSpin : -kDeathSpin);
    main->GameOver();
}

void Player::Revive() {
    if (!ready_) return;
    CMP_Anim->SetTrigger(ball_params::kRestart);
    CMP_Skin->SwitchSprite(SkinController::SkinState::Normal);
    // A brick broken since the landing is gone: back to the top of the level.
    const platform::Vec3 at = lastBrickContact
                                  ? lastBrickContact->Position() + platform::Vec3{0, kReviveLift, 0}
                                  : platform::Vec3{};
    GetObject().SetPosition(at);
    CMP_Rb->SetRotation(0);
    CMP_Rb->SetAngularVelocity(0);
    CMP_Rb->SetFreezeRotation(true);
    CMP_Rb->SetVelocity({0, 0});
    if (cc) cc->SetOriginalPosition({0, at.y, cc->OriginalPosition().z});
    if (CMP_Grace) CMP_Grace->Begin();
}

void Player::StartInvincible() {
    if (!ready_) return;
    CMP_Skin->SwitchSprite(SkinController::SkinState::Win);
    CMP_Anim->SetTrigger(ball_params::kInvincible);
}

void Player::PowerUpFireBegin() {
    if (!ready_) return;
    StartInvincible();
    CMP_Skin->SwitchSprite(SkinController::SkinState::Win);
    CMP_Anim->SetTrigger(ball_params::kPowerUpFireBegin);
}

void Player::PowerUpFireEnd() {
    StartInvincible();
}

void Player::SpawnExplosion() {
    if (!ready_ || !explosion) return;
    platform::Object& debris = GetScene().Instantiate(*explosion, GetObject().Position());
    if (auto* box = debris.GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
    if (auto* body = debris.GetComponent<platform::Rigidbody>())
        body->SetVelocity(CMP_Rb->Velocity() * kDebrisSpeedShare);
}
