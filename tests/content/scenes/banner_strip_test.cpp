// The banner advert takes the window's bottom strip: at the end of a level the camera stops with the finish
// line and the ball in sight above it, at any window shape.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/game_scene_fixture.h"
#include "game/ball/camera_controller.h"
#include "game/common/ball_states.h"
#include "game/flow/main.h"
#include "game/pieces/cannon.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/ad_overlay_layout.h"

namespace {

using BannerStripTest = testing_support::GameSceneTest;

TEST_F(BannerStripTest, TheLevelEndsWithTheFinishLineAndTheBallAboveTheBanner) {
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{390, 844}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        window = {w, h};
        platform::Scene& scene = OpenBuiltMain();
        Main& main = *scene.FindComponent<Main>();
        platform::Object& ball = *scene.Find("Player");
        const platform::Object& finish = *main.levelComplete;
        // Dropped more than a view over the finish line, with the camera on it, falling as a player would at
        // the end of a level.
        ball.SetPosition(finish.Position() + platform::Vec3{0, 12, 0});
        // A clear fall: no brick, spike or shot below, and no cannon to fire one (a cannon carries no tag).
        for (platform::Object* piece : scene.Objects())
            if (piece->Position().y < ball.Position().y &&
                (piece->CompareTag("Brick") || piece->CompareTag("Death") || piece->GetComponent<Cannon>()))
                scene.Destroy(*piece);
        CameraController& follow = *scene.FindComponent<CameraController>();
        follow.SetOriginalPosition({0, ball.Position().y - follow.playerFollowYOffset, -10});
        ball.GetComponent<platform::Rigidbody>()->SetVelocity({0, -8});
        ball.GetComponent<platform::Animator>()->Play(ball_states::kNormalFalling);
        Seconds(3);
        ASSERT_EQ(ball.GetComponent<platform::Animator>()->CurrentStateName(), ball_states::kWin);

        const platform::Camera& camera = *platform::Camera::Main(scene);
        const float bannerTop =
            platform::LayOutBanner(platform::Screen::WindowSize(), platform::BannerPosition::BottomCenter).y;
        const auto onScreen = [&](const platform::Object& o) {
            const platform::Bounds b = o.GetComponent<platform::SpriteRenderer>()->Bounds();
            return std::pair{camera.WorldToScreen({b.min.x, b.max.y, 0}).y,
                             camera.WorldToScreen({b.min.x, b.min.y, 0}).y};  // top, bottom; y down
        };
        // The camera stops a step short of its limit, never part way: the finish line's top edge and the
        // whole ball show above the strip.
        EXPECT_LT(onScreen(finish).first, bannerTop) << "the finish line is under the banner";
        EXPECT_LT(onScreen(*ball.Child("PlayerSprite")).second, bannerTop) << "the ball is under the banner";
    }
}

}  // namespace
