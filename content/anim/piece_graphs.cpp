/*
 * Builds the graphs of a bomb and of its explosion. A bomb rests until "SetFuse", then blinks
 * through a clip computed from a table of beats and sends "Explode" as the fuse runs out. The
 * explosion needs no trigger: its single state starts at once and drives three children, the
 * fireball, the flash and the blast, on one clock.
 */
#include "content/anim/piece_graphs.h"

#include <utility>
#include <vector>

namespace content {

using platform::AnimationClip;
using platform::AnimatorBuilder;
using platform::Color;
using platform::Vec3;

namespace {

// Blinks hot at ever shorter intervals, swelling on each beat. Only the alpha moves: a software renderer
// bakes a sprite's colour into a texture of its own, so a colour that changed every frame would cost one
// each frame.
AnimationClip FuseClip() {
    // Seconds at which each blink starts, the gaps shrinking from 0.22 to 0.05. The last hot key
    // falls at 0.98, so kFuseSeconds has to lie beyond that for the closing keys to stay in time
    // order.
    const float beats[] = {0.0f, 0.22f, 0.4f, 0.54f, 0.66f, 0.76f, 0.84f, 0.9f, 0.95f};
    const Color dark{1, 0.7f, 0.45f, 0};
    const Color hot{1, 0.7f, 0.45f, 0.9f};
    std::vector<std::pair<float, Color>> tint;
    std::vector<std::pair<float, Vec3>> scale;
    for (float at : beats) {
        // The resting size grows with the time burnt, reaching 1.15 halfway through the fuse; each
        // beat adds 0.08 in width and 0.16 in height on top.
        const float swell = 1 + 0.3f * at / kFuseSeconds;
        tint.emplace_back(at, dark);
        tint.emplace_back(at + 0.03f, hot);
        scale.emplace_back(at, Vec3{swell, swell, 1});
        scale.emplace_back(at + 0.03f, Vec3{swell + 0.08f, swell + 0.16f, 1});
    }
    tint.emplace_back(kFuseSeconds, hot);
    scale.emplace_back(kFuseSeconds, Vec3{1.4f, 1.55f, 1});
    return AnimationClip()
        .Active("Fuse", {{0, true}})
        .Tint("Fuse", std::move(tint))
        .Scale("Fuse", std::move(scale));
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> BombGraph() {
    AnimatorBuilder b("Bomb");
    b.Trigger("SetFuse");
    b.State("Idle", 1, true);
    // The event sits at the very end of the state, and no transition leads out of it, so a lit
    // fuse cannot be put out through this graph.
    b.State("Fuse", kFuseSeconds).Clip(FuseClip()).Event(kFuseSeconds, "Explode");
    b.Transition("Idle", "Fuse").IfTrigger("SetFuse");
    return b.Build();
}

std::shared_ptr<const platform::AnimatorController> BombExplosionGraph() {
    AnimatorBuilder b("BombExplosion");
    // The flash is fully clear by 0.35 s and the fireball by 0.6 s, while the "Blast" child is
    // switched off on its own time, kBlastHazardSeconds, whatever the picture still shows.
    b.State("Blast", 1.2f)
        .Clip(AnimationClip()
                  .Scale("Fireball", {{0, {0.3f, 0.3f, 1}},
                                      {0.08f, {1.7f, 1.7f, 1}},
                                      {0.3f, {1.4f, 1.4f, 1}},
                                      {0.6f, {0.4f, 0.4f, 1}}})
                  .Tint("Fireball", {{0, {1, 1, 1, 1}}, {0.3f, {1, 1, 1, 0.9f}}, {0.6f, {1, 1, 1, 0}}})
                  .Scale("Flash", {{0, {0.6f, 0.6f, 1}}, {0.1f, {3.6f, 3.6f, 1}}, {0.35f, {4.2f, 4.2f, 1}}})
                  .Tint("Flash", {{0, {1, 0.95f, 0.8f, 1}},
                                  {0.1f, {1, 0.95f, 0.8f, 0.85f}},
                                  {0.35f, {1, 0.95f, 0.8f, 0}}})
                  .Active("Blast", {{0, true}, {kBlastHazardSeconds, false}}));
    return b.Build();
}

}  // namespace content
