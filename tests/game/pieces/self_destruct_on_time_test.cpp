/*
 * Checks the two ways an object with this component goes away: its timer running out, and an
 * action sent to it by name. A reference that turns false on destruction shows the result.
 */
#include "game/pieces/self_destruct_on_time.h"

#include <gtest/gtest.h>

#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "support/scene_fixture.h"

namespace {

TEST(SelfDestructOnTimeTest, RemovesTheObjectAfterItsTimer) {
    testing_support::SceneFixture fixture;
    platform::Ref<platform::Object> popup;
    fixture.Build([&](platform::Scene& scene) {
        platform::Object& o = scene.CreateObject("Popup");
        o.AddComponent<SelfDestructOnTime>().timer = 0.5f;
        scene.CreateObject("Child", &o);
        popup = &o;
    });
    fixture.Frames(29);  // 0.483 s
    EXPECT_TRUE(popup);
    // 31 frames are about 0.517 s, past the timer.
    fixture.Frames(2);
    EXPECT_FALSE(popup);
    EXPECT_EQ(fixture.scene.Find("Popup/Child"), nullptr);
}

TEST(SelfDestructOnTimeTest, TheSelfDestructActionRemovesAtOnce) {
    testing_support::SceneFixture fixture;
    platform::Ref<platform::Object> popup;
    fixture.Build([&](platform::Scene& scene) {
        popup = &scene.CreateObject("Popup");
        // Far longer than the test runs, so the removal can come only from the action.
        popup->AddComponent<SelfDestructOnTime>().timer = 100;
    });
    fixture.Frame();
    popup->SendAction("SelfDestruct");
    fixture.Frame();
    EXPECT_FALSE(popup);
}

}  // namespace
