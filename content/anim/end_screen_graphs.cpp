#include "content/anim/end_screen_graphs.h"

namespace content {

using platform::AnimationClip;
using platform::AnimatorBuilder;
using platform::Color;
using platform::Vec3;

namespace {

constexpr float kSlideSeconds = 0.42f;
constexpr float kBelowScreen = -1900;  // canvas units: the whole panel out of sight

struct Clips {
    AnimationClip hidden;
    AnimationClip beat;
    AnimationClip slideIn;
    AnimationClip shown;
};

// Hidden → (a death's beat →) sliding in → shown, and back to hidden when neither bool holds.
std::shared_ptr<const platform::AnimatorController> EndGraph(const char* name, Clips clips, float blend) {
    AnimatorBuilder b(name);
    b.Bool("Completed").Bool("Failed");
    b.State("Hidden", 1, true).Clip(std::move(clips.hidden));
    b.State("Beat", kDeathBeatSeconds).Clip(std::move(clips.beat));
    b.State("SlideIn", kSlideSeconds).Clip(std::move(clips.slideIn));
    b.State("Shown", 1, true).Clip(std::move(clips.shown));
    b.Transition("Hidden", "SlideIn").IfBool("Completed").Duration(blend);
    b.Transition("Hidden", "Beat").IfBool("Failed").Duration(blend);
    b.Transition("Beat", "SlideIn").ExitTime(1);
    b.Transition("SlideIn", "Shown").ExitTime(1);
    for (const char* from : {"Beat", "SlideIn", "Shown"})
        b.Transition(from, "Hidden").IfBool("Completed", false).IfBool("Failed", false);
    return b.Build();
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> EndPanelGraph() {
    const Vec3 below{0, kBelowScreen, 0};
    const Vec3 home{0, 0, 0};
    Clips clips;
    clips.hidden.Position("", {{0, below}});
    clips.beat.Position("", {{0, below}});
    // Fast out of the bottom, a little past its place, and back.
    clips.slideIn.Position("", {{0, below}, {0.2f, {0, -160, 0}}, {0.3f, {0, 24, 0}}, {kSlideSeconds, home}});
    clips.shown.Position("", {{0, home}});
    return EndGraph("EndPanel", std::move(clips), 0);
}

std::shared_ptr<const platform::AnimatorController> EndDimGraph(Color dim) {
    const Color clear{dim.r, dim.g, dim.b, 0};
    const Color half{dim.r, dim.g, dim.b, dim.a * 0.5f};
    Clips clips;
    clips.hidden.Tint("", {{0, clear}});
    // The level darkens while the death plays out, then the rest of the way under the sliding panel.
    clips.beat.Tint("", {{0, clear}, {kDeathBeatSeconds, half}});
    clips.slideIn.Tint("", {{0, half}, {kSlideSeconds, dim}});
    clips.shown.Tint("", {{0, dim}});
    return EndGraph("EndDim", std::move(clips), 0.15f);
}

}  // namespace content
