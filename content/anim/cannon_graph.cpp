#include "content/anim/cannon_graph.h"

#include <string>

namespace content {
namespace {

using platform::AnimationClip;

constexpr float kShotLength = 0.4f;
constexpr float kShotAt = 0.1f;  // seconds into the shot: the ball leaves

// A short wait at rest (the aim shows first), the shot, the recoil, back at rest.
AnimationClip Shot(const std::string& aim) {
    return AnimationClip().Sprite(
        "", {{0, aim}, {kShotAt, aim + "_fire"}, {kShotAt + 0.08f, aim + "_recoil"}, {kShotAt + 0.2f, aim}});
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> CannonGraph() {
    platform::AnimatorBuilder b("Cannon");
    b.Trigger("Fire").Trigger("Fire45");
    b.State("Idle", 1, true);
    b.State("Shoot", kShotLength).Clip(Shot("cannon")).Event(kShotAt, "Fire");
    b.State("Shoot45", kShotLength).Clip(Shot("cannon_45")).Event(kShotAt, "Fire");
    b.Transition("Idle", "Shoot").IfTrigger("Fire");
    b.Transition("Idle", "Shoot45").IfTrigger("Fire45");
    for (const char* s : {"Shoot", "Shoot45"}) b.Transition(s, "Idle").ExitTime(1);
    return b.Build();
}

}  // namespace content
