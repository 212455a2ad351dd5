/*
 * Funnels every kind of contact into one check that lets only the ball fire the fuse trigger. The
 * animation then runs by itself until its action comes back by name and ends the bomb. The
 * animator found at creation gates both lighting and catching up, so without one neither does
 * anything.
 */
#include "game/pieces/blow_up.h"

#include "game/common/ball_states.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"

namespace {

constexpr const char* kSetFuse = "SetFuse";
constexpr const char* kExplode = "Explode";

}  // namespace

void BlowUp::OnCreate() {
    CMP_Anim = GetObject().GetComponent<platform::Animator>();
    if (!CMP_Anim)
        platform::LogWarning("PIECES: bomb '" + GetObject().Path() +
                             "' has no animator; its fuse never burns");
}

void BlowUp::OnCollisionBegin(const platform::Collision& collision) {
    Touch(collision.otherObject);
}

void BlowUp::OnCollisionStay(const platform::Collision& collision) {
    Touch(collision.otherObject);
}

void BlowUp::OnTriggerBegin(platform::Collider& other) {
    Touch(&other.GetObject());
}

void BlowUp::OnTriggerStay(platform::Collider& other) {
    Touch(&other.GetObject());
}

void BlowUp::Touch(const platform::Object* other) {
    if (!CMP_Anim || !other || !other->CompareTag(ball_tags::kPlayer)) return;
    CMP_Anim->SetTrigger(kSetFuse);
    lit_ = true;
}

void BlowUp::CatchUp(std::span<const FrameTime> frames, std::int64_t animatedTo) {
    if (!CMP_Anim) return;
    // Replays frame by frame and stops at the last animated one: with frames 10, 11 and 12 and
    // animatedTo 11, only the first two advance the animation.
    for (const FrameTime& f : frames)
        if (f.frame <= animatedTo) CMP_Anim->Advance(f.dt);
}

void BlowUp::OnAction(std::string_view name) {
    if (name == kExplode) Explode();
}

void BlowUp::Explode() {
    platform::Object& bomb = GetObject();
    // A repeated action while destruction is pending would otherwise play the sound and place the
    // blast twice.
    if (bomb.IsDestroying()) return;
    // Made now rather than at creation: it plays once, and a level holds many bombs.
    if (explosionSound) explosionSound->CreateCopy().Play();
    if (explosion) GetScene().Instantiate(*explosion, bomb.Position());
    GetScene().Destroy(bomb);
}
