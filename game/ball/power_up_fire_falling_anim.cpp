#include "game/ball/power_up_fire_falling_anim.h"

#include "game/ball/player.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace {

void SetBallTrigger(const platform::Animator& animator, bool isTrigger) {
    if (auto* box = animator.GetObject().GetComponent<platform::BoxCollider>()) box->SetTrigger(isTrigger);
}

}  // namespace

void PowerUpFireFallingAnim::OnStateEnter(platform::Animator& animator, float /*dt*/) {
    SetBallTrigger(animator, true);
}

void PowerUpFireFallingAnim::OnStateUpdate(platform::Animator& animator, float dt) {
    SetBallTrigger(animator, true);
    auto* body = animator.GetObject().GetComponent<platform::Rigidbody>();
    if (!body) return;
    // The push belongs to the next physics step only, as a force that lasts one step: the impulse of that
    // force over one fixed step. A body force here would stay on after the state.
    const float force = kPushPerSecond * dt;
    body->AddImpulse({0, -force * animator.GetScene().Clock().fixedDeltaTime});
}

void PowerUpFireFallingAnim::OnStateExit(platform::Animator& animator, float /*dt*/) {
    if (auto* player = animator.GetObject().GetComponent<Player>()) player->StartInvincible();
    SetBallTrigger(animator, false);
}
