/*
 * Places a fixed set of clouds once in OnStart; after that their bodies' velocities carry them,
 * and OnUpdate only wraps those that have passed Reach.
 */
#include "game/scenery/cloud_move.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"

namespace {

// The heights are fixed here, so this factor only sets the clouds' size.
constexpr float kFactor = 0.8f;
constexpr float kSlowest = 0.24f;  // units per second
constexpr float kFastest = 0.8f;

}  // namespace

void CloudMove::OnStart() {
    if (!cloud) {
        platform::LogWarning("SCENERY: '" + GetObject().Path() +
                             "' has no cloud template; the sky stays clear");
        return;
    }
    cloudSpr = cloud->GetComponent<platform::SpriteRenderer>();
    const platform::Camera* camera = platform::Camera::Main(GetScene());
    const float halfWidth = camera ? camera->HalfWidth() : 0;
    const float top = camera ? camera->orthographicSize : 0;
    const float slot = (cloudSpr ? cloudSpr->Bounds().Size().y : 0) + padddingBetweenClouds;
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        const float x = platform::Random::Range(-halfWidth, halfWidth);
        // With a top of 5 and slots of 1.5 the clouds sit at 5, 3.5, 2, 0.5 and -1.
        const platform::Vec2 at{x, top - static_cast<float>(i) * slot};
        clouds[i] = {&cloud_field::Place(GetScene(), *cloud, at, kFactor, cloudTypes, kSlowest, kFastest),
                     kFactor};
    }
}

void CloudMove::OnUpdate() {
    const float reach = Reach();
    // Without a template the references stay empty and this loop does nothing.
    for (cloud_field::Cloud& c : clouds)
        if (platform::Object* o = c.first.Get()) cloud_field::Wrap(*o, reach);
}

// Worked out anew each frame, so the wrap follows a change in the view's width.
float CloudMove::Reach() const {
    const platform::Camera* camera = platform::Camera::Main(GetScene());
    return (cloudSpr ? cloudSpr->Bounds().Size().x * 0.5f : 0) + (camera ? camera->HalfWidth() : 0);
}
