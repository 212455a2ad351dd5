#include "content/anim/hud_graphs.h"

#include <cmath>
#include <utility>
#include <vector>

namespace content {

using platform::AnimationClip;
using platform::AnimatorBuilder;
using platform::Vec3;

namespace {

// A scale pop on the object itself: up to `peak` and back over `seconds`.
AnimationClip Pop(float peak, float seconds) {
    return AnimationClip().Scale("",
                                 {{0, {1, 1, 1}}, {seconds * 0.4f, {peak, peak, 1}}, {seconds, {1, 1, 1}}});
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> NextButtonGraph() {
    AnimatorBuilder b("NextButton");
    b.Bool("IsAnimated");
    b.State("Still", 1, true).Clip(AnimationClip().Scale("", {{0, {1, 1, 1}}}));
    b.State("Pulse", 1.2f, true)
        .Clip(AnimationClip().Scale("", {{0, {1, 1, 1}}, {0.6f, {1.08f, 1.08f, 1}}, {1.2f, {1, 1, 1}}}));
    b.Transition("Still", "Pulse").IfBool("IsAnimated", true).Duration(0.1f);
    b.Transition("Pulse", "Still").IfBool("IsAnimated", false).Duration(0.1f);
    return b.Build();
}

std::shared_ptr<const platform::AnimatorController> StarCounterGraph() {
    AnimatorBuilder b("StarCounter");
    b.Trigger("AddStars").Trigger("ShowStarCounter").Trigger("BounceStarCounter");
    b.State("Idle", 1, true);
    b.State("Adding", 0.5f).Clip(Pop(1.25f, 0.5f)).Event(0.2f, "StartAnimationTimer");
    b.State("Showing", 0.3f).Clip(Pop(1.1f, 0.3f));
    b.State("Bouncing", 0.45f).Clip(Pop(1.35f, 0.45f));
    b.AnyStateTransition("Adding").IfTrigger("AddStars");
    // Never out of "Adding": its event starts the count, and a count that never starts keeps every later
    // addition silent. A show or bounce set meanwhile waits for "Idle".
    for (const char* s : {"Idle", "Bouncing"}) b.Transition(s, "Showing").IfTrigger("ShowStarCounter");
    for (const char* s : {"Idle", "Showing"}) b.Transition(s, "Bouncing").IfTrigger("BounceStarCounter");
    for (const char* s : {"Adding", "Showing", "Bouncing"}) b.Transition(s, "Idle").ExitTime(1);
    return b.Build();
}

std::shared_ptr<const platform::AnimatorController> PopupGraph(float rise) {
    AnimatorBuilder b("Popup");
    b.State("Rise", 0.9f)
        .Clip(AnimationClip()
                  .Scale("", {{0, {0.4f, 0.4f, 1}},
                              {0.12f, {1.15f, 1.15f, 1}},
                              {0.25f, {1, 1, 1}},
                              {0.7f, {1, 1, 1}},
                              {0.9f, {0, 0, 1}}})
                  .Position("", {{0, Vec3{0, 0, 0}}, {0.9f, Vec3{0, rise, 0}}}));
    return b.Build();
}

std::shared_ptr<const platform::AnimatorController> SwipeHintGraph(float reach) {
    // Keys on a sine, so the fingertip slows into each end as a finger would.
    constexpr int kKeys = 24;
    constexpr float kSeconds = 1.8f;
    std::vector<std::pair<float, Vec3>> keys;
    for (int i = 0; i <= kKeys; ++i) {
        const float t = kSeconds * static_cast<float>(i) / kKeys;
        keys.push_back({t, Vec3{reach * std::sin(t / kSeconds * 2 * platform::kPi), 0, 0}});
    }
    AnimatorBuilder b("SwipeHint");
    b.State("Swipe", kSeconds, true).Clip(AnimationClip().Position("", std::move(keys)));
    return b.Build();
}

std::shared_ptr<const platform::AnimatorController> SpinnerGraph() {
    AnimatorBuilder b("Spinner");
    b.State("Spin", 1, true).Clip(AnimationClip().Rotation("", {{0, 0}, {1, -360}}));
    return b.Build();
}

}  // namespace content
