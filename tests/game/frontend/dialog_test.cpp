/*
 * Instantiates one dialog template twice and clicks the button of the first copy. The copy's link
 * must lead to its own "OK" child, and the click must remove that copy alone, leaving the second
 * copy and the template in place.
 */
#include "game/frontend/dialog.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "support/scene_fixture.h"

namespace {

TEST(DialogTest, OkRemovesOnlyItsOwnDialog) {
    testing_support::SceneFixture fixture;
    platform::Object* dialog = nullptr;
    fixture.Build([&](platform::Scene& scene) {
        dialog = &scene.CreateTemplate("Dialog");
        dialog->AddComponent<Dialog>();
        scene.CreateObject("OK", dialog).AddComponent<platform::Button>();
    });
    platform::Object& first = fixture.scene.Instantiate(*dialog, nullptr);
    platform::Object& second = fixture.scene.Instantiate(*dialog, nullptr);
    fixture.Frame();
    ASSERT_EQ(first.GetComponent<Dialog>()->ok.Get(), first.Child("OK")->GetComponent<platform::Button>())
        << "a copy closes by its own button";

    first.GetComponent<Dialog>()->ok->Click();
    // The roots are compared after another frame rather than straight after the click, so the
    // removal has a frame to complete.
    fixture.Frame();
    EXPECT_EQ(fixture.scene.Roots(), std::vector<platform::Object*>{&second});
    EXPECT_NE(fixture.scene.FindTemplate("Dialog"), nullptr);
}

}  // namespace
