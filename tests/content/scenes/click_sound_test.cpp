#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/game_scene_fixture.h"
#include "content/sound/sounds.h"
#include "platform/audio/audio.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"

namespace {

class ClickSoundTest : public testing_support::GameSceneTest,
                       public ::testing::WithParamInterface<const char*> {};

// Every button a screen shows, hidden panels and the copies of templates (the shop's slots) included, ticks
// once when clicked.
TEST_P(ClickSoundTest, EveryButtonOfTheScreenTicksWhenClicked) {
    Open(GetParam());
    Frames(30);
    std::vector<platform::Button*> buttons;
    for (platform::Object* o : Scene().Objects())
        if (auto* button = o->GetComponent<platform::Button>();
            button && !o->IsTemplate() && button->interactable)
            buttons.push_back(button);
    ASSERT_FALSE(buttons.empty());
    for (platform::Button* button : buttons) {
        platform::Audio::ResetCounts();
        button->Click();
        EXPECT_EQ(platform::Audio::PlayCount(content::sound::kClick), 1) << button->GetObject().Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ClickSoundTest, ::testing::Values("Main", "SkinSelection", "Attribution"));

}  // namespace
