/*
 * Builds a one-shot effect as a template: ten gold star pictures, one clip that throws them
 * outwards, a sound and a timer that removes the copy. The clip finds each star by its child name,
 * so the graph and the template must name and count the stars alike.
 */
#include "content/ui/purchase_burst.h"

#include <cmath>
#include <string>

#include "content/sound/sounds.h"
#include "content/ui/ui_kit.h"
#include "game/pieces/self_destruct_on_time.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/ui/rect_transform.h"

namespace content {
namespace {

constexpr int kStars = 10;
constexpr float kSeconds = 0.6f;
constexpr float kReach = 260;  // canvas units from the slot's middle
constexpr platform::Color kGold = platform::Color::Bytes(255, 214, 80);
// The same gold at zero alpha, so the fade changes the opacity and not the hue.
constexpr platform::Color kGoldGone = platform::Color::Bytes(255, 214, 80, 0);

std::shared_ptr<const platform::AnimatorController> BurstGraph() {
    platform::AnimationClip clip;
    for (int i = 0; i < kStars; ++i) {
        // Spreads the stars evenly, a tenth of a turn apart: star 0 flies right to (260, 0), star
        // 5 left to (-260, 0).
        const float angle = 2 * platform::kPi * static_cast<float>(i) / kStars;
        const platform::Vec3 out{kReach * std::cos(angle), kReach * std::sin(angle), 0};
        const std::string star = "Star" + std::to_string(i);
        // Quick out, then drifting: most of the way in the first third.
        clip.Position(star, {{0, {}}, {kSeconds * 0.35f, out * 0.75f}, {kSeconds, out}});
        clip.Scale(star, {{0, {0.6f, 0.6f, 1}}, {kSeconds * 0.3f, {1.2f, 1.2f, 1}}});
        // Full strength for most of the flight, then gone, as the game's other bursts fade.
        clip.Tint(star, {{0, kGold}, {kSeconds * 0.6f, kGold}, {kSeconds, kGoldGone}});
    }
    platform::AnimatorBuilder b("PurchaseBurst");
    b.State("Burst", kSeconds).Clip(std::move(clip));
    return b.Build();
}

}  // namespace

platform::Object& MakePurchaseBurstTemplate(platform::Scene& scene) {
    platform::Object& o = scene.CreateTemplate("PurchaseBurst");
    o.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10},
                                                    {0, 0});
    for (int i = 0; i < kStars; ++i)
        ui::Picture(scene, "Star" + std::to_string(i), o, {0, 0}, {70, 70}, "particle_star", kGold);
    o.AddComponent<platform::Animator>(BurstGraph());
    o.AddComponent<platform::AudioSource>(sound::kPurchase, 0.9f).SetPlayOnAwake(true);
    // Outlasts the animation (0.7 s against 0.6 s), so the last fade key is reached before the
    // object goes.
    o.AddComponent<SelfDestructOnTime>().timer = kSeconds + 0.1f;
    return o;
}

}  // namespace content
