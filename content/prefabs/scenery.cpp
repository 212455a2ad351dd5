#include "content/prefabs/scenery.h"

#include <algorithm>
#include <cstdint>

#include "game/flow/main.h"
#include "game/scenery/background_scenery.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace content {
namespace {

using platform::Object;

// Behind everything: the sky, then the clouds.
constexpr int kSkyOrder = -100;
constexpr int kCloudOrder = -50;

// Clouds rise at 0.2 to 0.8 of the camera's speed as it follows the ball down: the slowest (and smallest)
// seem far off, and a field a fifth of the level deep keeps a few in view all the way.
constexpr float kSlowestParallax = 0.2f;
constexpr float kCloudScale = 1.5f;  // the pictures are 2 × 1 units

// The sky darkens with the tiers (ceil(level / 2)): day for the first two, then dawn, dusk and night, each
// over two tiers, and night from there on.
const char* SkyOf(std::int32_t level) {
    static const char* const skies[] = {"sky_gradient", "sky_dawn", "sky_dusk", "sky_night"};
    const std::int64_t tier = (std::int64_t{level} + 1) / 2;
    const std::int64_t band = std::clamp<std::int64_t>((tier - 1) / 2, 0, 3);
    return skies[band];
}

}  // namespace

Object& MakeCloudTemplate(platform::Scene& scene) {
    Object& o = scene.CreateTemplate("Cloud");
    o.SetLocalScale({kCloudScale, kCloudScale, 1});
    o.AddComponent<platform::SpriteRenderer>(platform::Sprite("cloud_1"), platform::Color{}, kCloudOrder);
    auto& body = o.AddComponent<platform::Rigidbody>();
    body.SetGravityScale(0);  // moves by its drift alone
    body.SetFreezeRotation(true);
    return o;
}

std::vector<platform::Sprite> CloudPictures() {
    return {platform::Sprite("cloud_1"), platform::Sprite("cloud_2"), platform::Sprite("cloud_3")};
}

void MakeSky(platform::Scene& scene, Object& camera, Main& main) {
    Object& sky = scene.CreateTemplate("Sky");
    sky.AddComponent<platform::SpriteRenderer>(platform::Sprite(SkyOf(main.CurrentLevel())),
                                               platform::Color{}, kSkyOrder);
    auto& scenery = camera.AddComponent<BackgroundScenery>();
    scenery.cloud = &MakeCloudTemplate(scene);
    scenery.gradient = &sky;
    scenery.cloudTypes = CloudPictures();
    scenery.main = &main;
    scenery.bgMoveYScaler = kSlowestParallax;
}

}  // namespace content
