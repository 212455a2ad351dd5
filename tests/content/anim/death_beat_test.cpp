/*
 * Kills the ball in the built gameplay scene and samples the result at three moments: just after
 * the death, about half a second later, and a second after that. The feedback must come first, the
 * shake must end next, and only then may the restart button be within the canvas. The checks
 * depend on this order, since each one continues from the time already run.
 */
#include <gtest/gtest.h>

#include "content/scenes/game_scene_fixture.h"
#include "game/ball/camera_controller.h"
#include "game/ball/player.h"
#include "game/flow/main.h"
#include "platform/core/scene.h"
#include "platform/core/settings.h"
#include "platform/render/camera.h"
#include "platform/services/services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace {

// A death in the real scene: its beat plays before the end screen comes in.
class DeathBeatTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        ASSERT_FALSE(platform::Settings::Instance().Set("haptics.supported", "true").has_value());
    }
    void TearDown() override {
        // The settings are shared by the whole process, so the haptics override must not reach the
        // next test.
        platform::Settings::Instance().Reset();
        GameSceneTest::TearDown();
    }

    // Whether the restart button is where a press can reach it: inside the canvas.
    bool ButtonOnScreen() {
        const auto* main = Scene().FindComponent<Main>();
        const platform::Vec2 c =
            main->nextLevelButton->GetObject().GetComponent<platform::RectTransform>()->WorldCenter();
        // World positions on the canvas are measured from its centre, so a canvas 1280 high spans
        // -640 to 640. An active button parked outside that span does not count as on screen.
        const platform::Vec2 half = platform::Canvas::Size() * 0.5f;
        return main->nextLevelButton->GetObject().ActiveInHierarchy() && c.y > -half.y && c.y < half.y;
    }
};

TEST_F(DeathBeatTest, BurstPulseAndShakeFirstThenTheEndScreenSlidesIn) {
    platform::Scene& scene = OpenBuiltMain();
    platform::Object& ball = *scene.Find("Player");
    platform::Camera& camera = *platform::Camera::Main(scene);
    const auto& rest = *camera.GetObject().GetComponent<CameraController>();
    // Taken before the death so that exactly one new pulse can be checked, whatever the count was.
    const int pulses = platform::Services::Local().haptics.Pulses();

    ball.GetComponent<Player>()->Die();
    Frames(2);
    EXPECT_EQ(platform::Services::Local().haptics.Pulses(), pulses + 1);
    EXPECT_NE(scene.Find("DeathBurst"), nullptr) << "a burst at the ball";
    // The shake shows in drawOffset alone; the next check fails if it ever moves the camera
    // object.
    EXPECT_GT(camera.drawOffset.Length(), 0) << "the picture shakes";
    EXPECT_EQ(camera.GetObject().Position(), rest.OriginalPosition()) << "the camera itself stays at rest";
    EXPECT_FALSE(ButtonOnScreen()) << "no end screen while the death plays out";

    Seconds(0.5f);
    EXPECT_EQ(camera.drawOffset.Length(), 0) << "the shake is short";
    EXPECT_FALSE(ButtonOnScreen());

    Seconds(1.0f);
    EXPECT_TRUE(ButtonOnScreen()) << "the end screen is in once the beat is over";
}

}  // namespace
