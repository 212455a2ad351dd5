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

// Every button a screen shows, hidden panels included, ticks once when clicked; the shop's skin slots (copies
// of templates) stay silent, since a tap on a skin the stars do not reach must do nothing at all.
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
        const bool slot = button->GetObject().Parent()->Name().starts_with("Slot ");
        EXPECT_EQ(platform::Audio::PlayCount(content::sound::kClick), slot ? 0 : 1)
            << button->GetObject().Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ClickSoundTest, ::testing::Values("Main", "SkinSelection", "Attribution"));

}  // namespace
