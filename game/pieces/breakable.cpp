/*
 * Decides from the ball's state whether a touch ends the brick. Trigger contacts and solid
 * collisions have separate rules, but both choose a sound and then hand the ball's arrival
 * velocity to the shared shattering step. Each rule first checks that the brick is not already
 * being destroyed, so later contacts add no second burst or sound.
 */
#include "game/pieces/breakable.h"

#include "game/ball/player.h"
#include "game/common/ball_states.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/render/particle_system.h"

namespace {

constexpr float kVerticalShare = 1.5f;
constexpr float kSidewaysShare = 2;

// Gives null for a missing or untagged object and for a tagged one without a Player, so callers
// need a single test.
const Player* BallOf(const platform::Object* object) {
    if (!object || !object->CompareTag(ball_tags::kPlayer)) return nullptr;
    return object->GetComponent<Player>();
}

}  // namespace

void Breakable::TriggerRule(platform::Collider& other) {
    // Both of the brick's colliders may report the same touch in one step.
    if (GetObject().IsDestroying()) return;
    const Player* ball = BallOf(&other.GetObject());
    if (!ball) return;
    const bool onFire = ball->IsIn(ball_states::kPowerUpFireFalling);
    if (!permanentlyBreakable && !onFire) return;
    if (!onFire) PlayFreeStanding(crumple);
    Shatter(ball->ArrivalVelocity().y);
}

void Breakable::OnCollisionBegin(const platform::Collision& collision) {
    if (GetObject().IsDestroying()) return;
    const Player* ball = BallOf(collision.otherObject);
    // Permanent bricks get no exception here: a ball that is not invincible crumbles them through
    // the trigger rule.
    if (!ball || !ball->IsIn(ball_states::kInvincible)) return;
    PlayFreeStanding(explosionSound);
    Shatter(ball->ArrivalVelocity().y);
}

void Breakable::SpawnExplosion() {
    if (!explosion) return;
    platform::Object& copy =
        GetScene().Instantiate(*explosion, platform::Vec3{GetObject().Position().XY(), 0});
    if (auto* box = copy.GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
}

void Breakable::Shatter(float ballVy) {
    platform::Scene& scene = GetScene();
    if (breakParticleSystem) {
        const platform::Vec2 at = GetObject().Position().XY();
        platform::Object& copy = scene.Instantiate(*breakParticleSystem, platform::Vec3{at, 0});
        if (auto* particles = copy.GetComponent<platform::ParticleSystem>()) {
            // With ballVy -10 the particles move at -15 vertically, between sideways bounds of 20
            // and -20.
            particles->velocityOverLifetimeY = kVerticalShare * ballVy;
            particles->velocityOverLifetimeX = {-kSidewaysShare * ballVy, kSidewaysShare * ballVy};
        }
    }
    // Outside the template check, so a brick without particles still goes.
    scene.Destroy(GetObject());
}

void Breakable::PlayFreeStanding(const platform::Ref<platform::AudioSource>& sound) {
    // The brick goes right after, so the copy is made once.
    if (sound) sound->CreateCopy().Play();
}
