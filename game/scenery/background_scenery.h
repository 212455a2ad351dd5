// BackgroundScenery: the sky behind the gameplay scene, on the main camera beside its CameraController. When
// it starts it lays out a column of half-transparent clouds, one slot (a cloud's height plus a gap) apart
// below the camera, as many as a share (bgMoveYScaler) of the level's height holds, and hangs a gradient
// picture ("Sky") on the camera that covers the view and a margin round it. Each frame it puts every cloud at
// its height for the camera's rest position: as the camera goes down the level a cloud rises through the view
// at its own factor (bgMoveYScaler to 0.8) of the camera's speed, slower and smaller ones reading as farther
// away. Clouds drift right by their own velocity and wrap round the view. Nothing here touches play.
//
// A long level holds thousands of clouds, and only a handful can be in view: a cloud out of sight sleeps (its
// object inactive, so no physics body is solved and nothing is drawn) and is not visited at all; its height
// is a function of the camera's, so each cloud is filed by the stretch of camera heights over which it can
// come into sight, and a frame looks only at the awake clouds and those filed for the camera's height. Clouds
// start asleep, and one wakes as it comes near the view, at its height and the place its drift would have
// taken it.
#pragma once

#include <cstdint>
#include <vector>

#include "game/scenery/cloud_field.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

class CameraController;
class Main;

class BackgroundScenery : public platform::ComponentOf<BackgroundScenery> {
public:
    platform::Ref<platform::Object> cloud;     // template: a sprite renderer and a weightless rigidbody
    platform::Ref<platform::Object> gradient;  // template: the sky picture, a sprite
    std::vector<platform::Sprite> cloudTypes;  // the cloud pictures to pick from
    platform::Ref<Main> main;                  // for the current level's height
    float bgMoveYScaler = 0;                   // slowest parallax factor, and the cloud field's share
    float padddingBetweenClouds = 0.2f;        // world units between two cloud slots
    static constexpr float horizontalMoveSpeed = 0.2f;  // fastest drift, units per second (0.3 of it slowest)
    // How far the sky reaches past the view on every side: a shake of the picture alone (the camera's
    // drawOffset, up to 0.12 units at a death) must not bare the view's edge.
    static constexpr float kSkyMargin = 0.25f;
    platform::Ref<platform::SpriteRenderer> cloudSpr;  // the template's; its bounds give the cloud size
    platform::Ref<CameraController> mainCamera;        // on the same object
    std::vector<cloud_field::Cloud> clouds;            // the placed clouds with their factors
    float levelHeight = 0;                             // levelStepSize × levelSteps when it started

    [[nodiscard]] const char* TypeName() const override { return "BackgroundScenery"; }
    void OnStart() override;
    void OnUpdate() override;

    // floor(scaler × levelHeight / slot) + 1: the cloud field covers that share of the level.
    [[nodiscard]] static int CloudCount(float scaler, float levelHeight, float slot);
    // Cloud i's height for a camera resting at camY: i − 1 slots below it at the top, rising by factor × the
    // camera's descent.
    [[nodiscard]] static float CloudHeight(std::size_t i, float factor, float camY, float slot);
    // How far above or below the view's centre a cloud of at most cloudSize can be and still show: the
    // view's corners lie within its half diagonal however the shake rolls it, and the cloud's picture within
    // its own.
    [[nodiscard]] static float Sight(platform::Vec2 halfView, platform::Vec2 cloudSize);

private:
    [[nodiscard]] float Slot() const;
    [[nodiscard]] platform::Vec2 CloudSize() const;
    void PlaceClouds(platform::Scene& scene, float halfWidth);
    void HangSky();
    // Puts a cloud to sleep as it leaves sight, or wakes it where its drift has taken it since asleepSince.
    void SleepOrWake(platform::Object& cloud, double& asleepSince, bool inSight, float reach);
    // Files every cloud under the stretches of camera heights at which it can be in sight.
    void FileClouds(float sight);
    // The stretch of camera heights a rest at camY lies in.
    [[nodiscard]] std::size_t StretchOf(float camY) const;
    // Wakes, moves or puts to sleep cloud i for a camera resting at camY with the view at viewY; whether it
    // is awake afterwards.
    bool Visit(std::size_t i, float camY, float viewY, float slot, float sight, float reach);

    std::vector<double> asleepSince_;  // game time each cloud last fell asleep, by cloud
    float filedSight_ = -1;            // the sight and the number of clouds when filed
    std::size_t filedCount_ = 0;
    float stretch_ = 1;                              // the height of one stretch of camera heights
    std::vector<std::vector<std::uint32_t>> filed_;  // the clouds that can show, by stretch
    std::vector<std::uint32_t> awake_;               // the clouds awake now
};
