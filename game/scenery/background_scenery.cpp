/*
 * Lays out parallax clouds and moves only those that can show. OnStart places them and hangs the
 * sky; OnUpdate refiles them when the sight has changed, then sends the awake clouds and the
 * sleepers filed for the camera's height through Visit, which settles whether each sleeps.
 * asleepSince_, filed_ and awake_ know a cloud by its index in clouds, so that order must hold.
 * CloudHeight and FileClouds use the same height formula and must change together.
 */
#include "game/scenery/background_scenery.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "game/ball/camera_controller.h"
#include "game/flow/main.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace {

constexpr float kNearestFactor = 0.8f;  // the fastest clouds rise at this share of the camera's speed
// How far the view's centre can stray from the camera's rest: the camera's shakes move it by far less.
constexpr float kShakeReach = 1;

}  // namespace

// The slot divides, so it must be above zero. A scaler of 0.5, a level 100 high and slots of 2
// give 25 + 1 = 26 clouds; a level height of 0 still gives one.
int BackgroundScenery::CloudCount(float scaler, float levelHeight, float slot) {
    return static_cast<int>(std::floor(scaler * levelHeight / slot)) + 1;
}

// For i = 3, a factor of 0.5 and slots of 2, a camera at 0 gives -4 and one at -10 gives -9: the
// cloud sank 5 while the camera sank 10, so it rose 5 in the view.
float BackgroundScenery::CloudHeight(std::size_t i, float factor, float camY, float slot) {
    // The index becomes a float before 1 is taken off; unsigned, cloud 0 would wrap round to a
    // huge number.
    return camY - camY * factor - slot * (static_cast<float>(i) - 1);
}

float BackgroundScenery::Sight(platform::Vec2 halfView, platform::Vec2 cloudSize) {
    return halfView.Length() + 0.5f * cloudSize.Length();
}

float BackgroundScenery::Slot() const {
    return CloudSize().y + padddingBetweenClouds;
}

platform::Vec2 BackgroundScenery::CloudSize() const {
    return cloudSpr ? cloudSpr->Bounds().Size() : platform::Vec2{};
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
        // The height 0 is provisional: Visit sets the real one when the cloud wakes.
        platform::Object& copy = cloud_field::Place(scene, *cloud, {x, 0}, factor, cloudTypes,
                                                    0.3f * horizontalMoveSpeed, horizontalMoveSpeed);
        clouds.emplace_back(&copy, factor);
    }
    cloud->SetActive(templateActive);
}

void BackgroundScenery::FileClouds(float sight) {
    filedSight_ = sight;
    filedCount_ = clouds.size();
    // Filing goes by the camera's rest but Visit tests against the shaken view, so the margin also
    // files clouds that only a shake brings into sight.
    const float reach = sight + kShakeReach;
    stretch_ = std::max(2 * reach, 1.0f);
    const float slot = Slot();
    // Cloud i is within reach of a rest at camY while |camY × (−factor) − slot × (i − 1)| ≤ reach: the
    // camera heights from high down to low. A cloud that does not rise stays where it is for every height.
    constexpr float kEverywhere = std::numeric_limits<float>::max();
    std::vector<std::pair<float, float>> spans;
    float lowest = 0;
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        const float factor = clouds[i].second, below = slot * (static_cast<float>(i) - 1);
        if (factor <= 0) {
            const bool shows = std::abs(below) <= reach;
            // A cloud that never shows gets its ends reversed, which the filing loop below skips.
            spans.emplace_back(shows ? kEverywhere : 0, shows ? -kEverywhere : kEverywhere);
            continue;
        }
        // With slots of 2, a factor of 0.5 and a reach of 4, cloud 11 has below = 20 and can show
        // from -32 down to -48: stretches 4 to 6 at 8 units each.
        spans.emplace_back((reach - below) / factor, (-reach - below) / factor);
        lowest = std::min(lowest, spans.back().second);
    }
    // One entry makes up for the truncation and one more lies past the lowest span: a lowest of
    // -48 with stretches of 8 gives 6 + 2 = 8 entries.
    filed_.assign(static_cast<std::size_t>(std::max(-lowest, 0.0f) / stretch_) + 2, {});
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const auto [high, low] = spans[i];
        if (high < low) continue;
        for (std::size_t s = StretchOf(high), last = StretchOf(low); s <= last; ++s)
            filed_[s].push_back(static_cast<std::uint32_t>(i));
    }
}

// Heights above 0 go to the first stretch and those past the end to the last, for filing and
// lookup alike, so the two agree. filed_ must not be empty.
std::size_t BackgroundScenery::StretchOf(float camY) const {
    const float s = std::clamp(-camY / stretch_, 0.0f, static_cast<float>(filed_.size() - 1));
    return static_cast<std::size_t>(s);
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
    // A picture without size keeps its own scale, as it would divide by zero here.
    if (half.x > 0 && half.y > 0)
        sky.SetLocalScale({(camera->HalfWidth() + kSkyMargin) / half.x,
                           (camera->orthographicSize + kSkyMargin) / half.y, 1});
}

void BackgroundScenery::OnUpdate() {
    const float camY = mainCamera ? mainCamera->OriginalPosition().y : GetObject().Position().y;
    const platform::Vec2 cloudSize = CloudSize();
    const float slot = cloudSize.y + padddingBetweenClouds;
    const platform::Camera* camera = GetObject().GetComponent<platform::Camera>();
    const platform::Vec2 halfView =
        camera ? platform::Vec2{camera->HalfWidth(), camera->orthographicSize} : platform::Vec2{};
    const float reach = cloudSize.x * 0.5f + halfView.x;
    // Where the view is, shake and all; the clouds' heights follow the camera's rest.
    const float viewY = GetObject().Position().y;
    const float sight = Sight(halfView, cloudSize);
    if (asleepSince_.size() != clouds.size()) asleepSince_.resize(clouds.size(), Time());
    // filedSight_ starts at -1, which no sight equals, so the first frame files the clouds before
    // filed_ is read below.
    if (sight != filedSight_ || filedCount_ != clouds.size()) FileClouds(sight);
    // Visit does the moving as well as the test, so this one pass updates the awake clouds and
    // drops those that fell asleep or no longer exist.
    std::erase_if(awake_, [&](std::uint32_t i) { return !Visit(i, camY, viewY, slot, sight, reach); });
    for (const std::uint32_t i : filed_[StretchOf(camY)]) {
        const platform::Object* o = clouds[i].first.Get();
        // Skipping active clouds keeps an index from entering awake_ twice, since a cloud stays
        // filed while it is awake.
        if (o && !o->ActiveSelf() && Visit(i, camY, viewY, slot, sight, reach)) awake_.push_back(i);
    }
}

bool BackgroundScenery::Visit(std::size_t i, float camY, float viewY, float slot, float sight, float reach) {
    platform::Object* o = clouds[i].first.Get();
    if (!o) return false;
    const float y = CloudHeight(i, clouds[i].second, camY, slot);
    const bool inSight = std::abs(y - viewY) <= sight;
    // This comes before the move below, so that a waking cloud's caught-up x is the one that gets
    // wrapped and kept.
    if (inSight != o->ActiveSelf()) SleepOrWake(*o, asleepSince_[i], inSight, reach);
    if (inSight) o->SetPosition({cloud_field::WrappedX(o->Position().x, reach), y, 0});
    return inSight;
}

void BackgroundScenery::SleepOrWake(platform::Object& o, double& asleepSince, bool inSight, float reach) {
    if (!inSight) {
        asleepSince = Time();
        o.SetActive(false);
        return;
    }
    if (const auto* body = o.GetComponent<platform::Rigidbody>()) {
        // The body did not move while inactive, so the missed drift is made up here: 0.2 units per
        // second over 30 s is 6, which takes a cloud from x = 1 with a reach of 5 to 7, wrapped to
        // -3.
        const float drift = body->Velocity().x * static_cast<float>(Time() - asleepSince);
        const platform::Vec3 p = o.Position();
        o.SetPosition({cloud_field::DriftedX(p.x, drift, reach), p.y, p.z});
    }
    o.SetActive(true);
}
