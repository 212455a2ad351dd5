#include "game/scenery/background_scenery.h"

#include <cmath>

#include "game/ball/camera_controller.h"
#include "game/flow/main.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace {

constexpr float kNearestFactor = 0.8f;  // the fastest clouds rise at this share of the camera's speed

}  // namespace

int BackgroundScenery::CloudCount(float scaler, float levelHeight, float slot) {
    return static_cast<int>(std::floor(scaler * levelHeight / slot)) + 1;
}

float BackgroundScenery::CloudHeight(std::size_t i, float factor, float camY, float slot) {
    return camY - camY * factor - slot * (static_cast<float>(i) - 1);
}

float BackgroundScenery::Sight(platform::Vec2 halfView, platform::Vec2 cloudSize) {
    return halfView.Length() + 0.5f * cloudSize.Length();
}

float BackgroundScenery::Slot() const {
    return (cloudSpr ? cloudSpr->Bounds().Size().y : 0) + padddingBetweenClouds;
}

void BackgroundScenery::OnStart() {
    if (main) {
        const LevelTierDataSet& level = main->CurrentLevelData();
        levelHeight = level.levelStepSize * static_cast<float>(level.levelSteps);
    }
    platform::Scene& scene = GetScene();
    const platform::Camera* camera = GetObject().GetComponent<platform::Camera>();
    if (!camera) camera = platform::Camera::Main(scene);
    const float halfWidth = camera ? camera->HalfWidth() : 0;
    mainCamera = GetObject().GetComponent<CameraController>();
    if (cloud) {
        cloudSpr = cloud->GetComponent<platform::SpriteRenderer>();
        PlaceClouds(scene, halfWidth);
    } else {
        platform::LogWarning("SCENERY: '" + GetObject().Path() +
                             "' has no cloud template; the sky stays clear");
    }
    HangSky();
}

void BackgroundScenery::PlaceClouds(platform::Scene& scene, float halfWidth) {
    const int count = std::max(CloudCount(bgMoveYScaler, levelHeight, Slot()), 0);
    clouds.reserve(static_cast<std::size_t>(count));
    asleepSince_.assign(static_cast<std::size_t>(count), Time());
    // Copies of an inactive template start asleep: no body, nothing drawn, until they first come near the
    // view.
    const bool templateActive = cloud->ActiveSelf();
    cloud->SetActive(false);
    for (int i = 0; i < count; ++i) {
        const float factor = platform::Random::Range(bgMoveYScaler, kNearestFactor);
        const float x = platform::Random::Range(-halfWidth, halfWidth);
        platform::Object& copy = cloud_field::Place(scene, *cloud, {x, 0}, factor, cloudTypes,
                                                    0.3f * horizontalMoveSpeed, horizontalMoveSpeed);
        clouds.emplace_back(&copy, factor);
    }
    cloud->SetActive(templateActive);
}

void BackgroundScenery::HangSky() {
    const platform::Camera* camera = GetObject().GetComponent<platform::Camera>();
    if (!gradient || !camera) {
        platform::LogWarning("SCENERY: '" + GetObject().Path() +
                             "' needs a gradient template and a camera of its own for the sky");
        return;
    }
    platform::Object& sky = GetScene().Instantiate(*gradient, &GetObject());
    sky.SetPosition({0, GetObject().Position().y, 0});
    const auto* picture = sky.GetComponent<platform::SpriteRenderer>();
    const platform::Vec2 half = picture ? picture->Bounds().Size() * 0.5f : platform::Vec2{};
    if (half.x > 0 && half.y > 0)
        sky.SetLocalScale({(camera->HalfWidth() + kSkyMargin) / half.x,
                           (camera->orthographicSize + kSkyMargin) / half.y, 1});
}

void BackgroundScenery::OnUpdate() {
    const float camY = mainCamera ? mainCamera->OriginalPosition().y : GetObject().Position().y;
    const float slot = Slot();
    const platform::Camera* camera = GetObject().GetComponent<platform::Camera>();
    const platform::Vec2 halfView =
        camera ? platform::Vec2{camera->HalfWidth(), camera->orthographicSize} : platform::Vec2{};
    const platform::Vec2 cloudSize = cloudSpr ? cloudSpr->Bounds().Size() : platform::Vec2{};
    const float reach = cloudSize.x * 0.5f + halfView.x;
    // Where the view is, shake and all; the clouds' heights follow the camera's rest.
    const float viewY = GetObject().Position().y;
    const float sight = Sight(halfView, cloudSize);
    asleepSince_.resize(clouds.size(), Time());
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        platform::Object* o = clouds[i].first.Get();
        if (!o) continue;
        const float y = CloudHeight(i, clouds[i].second, camY, slot);
        if (const bool inSight = std::abs(y - viewY) <= sight; inSight != o->ActiveSelf())
            SleepOrWake(*o, asleepSince_[i], inSight, reach);
        o->SetPosition({cloud_field::WrappedX(o->Position().x, reach), y, 0});
    }
}

void BackgroundScenery::SleepOrWake(platform::Object& o, double& asleepSince, bool inSight, float reach) {
    if (!inSight) {
        asleepSince = Time();
        o.SetActive(false);
        return;
    }
    if (const auto* body = o.GetComponent<platform::Rigidbody>()) {
        const float drift = body->Velocity().x * static_cast<float>(Time() - asleepSince);
        const platform::Vec3 p = o.Position();
        o.SetPosition({cloud_field::DriftedX(p.x, drift, reach), p.y, p.z});
    }
    o.SetActive(true);
}
