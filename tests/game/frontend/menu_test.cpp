/*
 * Presses the menu overlay's buttons as a player would and checks what follows in the preferences,
 * the audio pause, the requested scene and the visible prompts. The menu takes its state from the
 * preferences when it starts, so a test stores values first and then calls Start(), again for each
 * case. Child() and Click() reach the widgets by their path in the overlay, which ties the tests
 * to the object names there. Preferences and the audio pause outlive a scene, so they are put back
 * between tests.
 */
#include "game/frontend/menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/art/art.h"
#include "content/ui/menu_overlay.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "support/scene_fixture.h"

namespace {

// The menu overlay as the gameplay scene builds it, on a canvas of its own.
class MenuTest : public ::testing::Test {
protected:
    // The art is registered before any Start() builds the overlay, and the preferences are emptied
    // because one store serves all tests.
    void SetUp() override {
        content::RegisterArt();
        platform::Preferences::Instance().Reset();
    }
    void TearDown() override {
        fixture_.scene.Unload();
        platform::Preferences::Instance().Reset();
        // The pause is global, so a test that ends with the sound off would otherwise leave it on
        // for the next one.
        platform::AudioListener::SetPause(false);
    }

    // Can be called several times in a test. It drops the old scene and clears any pending load,
    // so a request seen later comes from the new menu. References taken from the previous overlay
    // must not be used afterwards.
    void Start() {
        fixture_.scene.Unload();
        fixture_.scene.RequestLoad("");
        fixture_.Build([&](platform::Scene& scene) {
            platform::Object& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<platform::Canvas>();
            menu_ = &content::BuildMenuOverlay(scene, canvas);
        });
        // The first frame lets the menu start; until then the saved settings have not been
        // applied.
        fixture_.Frame();
    }

    // Also finds objects under a hidden parent: the sound tests press the button inside Settings
    // without opening that panel. It uses EXPECT because gtest's ASSERT macros do not compile in a
    // function that returns a value.
    [[nodiscard]] platform::Object& Child(const char* path) const {
        platform::Object* o = menu_->GetObject().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    void Click(const char* path) const { Child(path).GetComponent<platform::Button>()->Click(); }
    [[nodiscard]] platform::Sprite Icon() const {
        return Child("Settings/SoundButton/Image").GetComponent<platform::Image>()->sprite;
    }
    [[nodiscard]] const std::string& PendingLoad() const { return fixture_.scene.PendingLoad(); }

    testing_support::SceneFixture fixture_;
    // Belongs to the scene and is replaced by each Start(); null before the first.
    Menu* menu_ = nullptr;
};

TEST_F(MenuTest, EmptyStoreMeansSoundOnAndWritesItBack) {
    Start();
    EXPECT_TRUE(menu_->SoundEnabled());
    EXPECT_EQ(platform::Preferences::Instance().GetInt("soundEnabled", -9), 1);
    EXPECT_EQ(Icon(), menu_->soundEnabled);
    EXPECT_FALSE(platform::AudioListener::IsPaused());
}

TEST_F(MenuTest, TheSavedSettingIsAppliedWhenTheMenuStarts) {
    struct Case {
        int stored;
        bool on;
    };
    // Sound is on for values above 0, not for any nonzero value: 5 turns it on and is rewritten as
    // 1, while -1 turns it off and is rewritten as 0.
    for (const Case c : {Case{0, false}, Case{5, true}, Case{-1, false}, Case{1, true}}) {
        platform::Preferences::Instance().SetInt("soundEnabled", c.stored);
        Start();
        EXPECT_EQ(menu_->SoundEnabled(), c.on) << c.stored;
        EXPECT_EQ(Icon(), c.on ? menu_->soundEnabled : menu_->soundDisabled) << c.stored;
        EXPECT_EQ(platform::AudioListener::IsPaused(), !c.on) << c.stored;
        EXPECT_EQ(platform::Preferences::Instance().GetInt("soundEnabled"), c.on ? 1 : 0)
            << "rewritten as 0 or 1";
    }
}

TEST_F(MenuTest, ThePressedSwitchFlipsSoundSavesAndPauses) {
    platform::Preferences::Instance().SetInt("soundEnabled", 0);
    // Beginning with the sound off lets two presses cover both directions. No frame is run after a
    // press, so saving, icon and pause must all change within the click.
    Start();
    Click("Settings/SoundButton");
    EXPECT_EQ(platform::Preferences::Instance().GetInt("soundEnabled"), 1);
    EXPECT_EQ(Icon(), menu_->soundEnabled);
    EXPECT_FALSE(platform::AudioListener::IsPaused());
    Click("Settings/SoundButton");
    EXPECT_EQ(platform::Preferences::Instance().GetInt("soundEnabled"), 0);
    EXPECT_EQ(Icon(), menu_->soundDisabled);
    EXPECT_TRUE(platform::AudioListener::IsPaused());
}

TEST_F(MenuTest, TheSettingsPanelStartsHiddenAndEachPressFlipsIt) {
    Start();
    EXPECT_FALSE(menu_->Settings()->ActiveSelf());
    Click("SettingsButton");
    EXPECT_TRUE(menu_->Settings()->ActiveSelf());
    Click("SettingsButton");
    EXPECT_FALSE(menu_->Settings()->ActiveSelf());
}

TEST_F(MenuTest, TheCreditsAndShopButtonsOpenTheirScenes) {
    Start();
    Click("SettingsButton");
    Click("Settings/AttributionButton");
    EXPECT_EQ(PendingLoad(), "Attribution");
    // A fresh start clears the pending "Attribution", so the next check can only be met by the
    // shop button.
    Start();
    Click("SkinSceneButton");
    EXPECT_EQ(PendingLoad(), "SkinSelection");
}

TEST_F(MenuTest, TheShopPromptShowsFromLevelTwoWithTenStarsWhileRedCanBeBought) {
    struct Case {
        const char* name;
        // An empty optional leaves the key unset, which is not the same as storing 0: a
        // tutorialPerformed of 0 already suppresses the prompt.
        std::optional<int> level, stars, performed;
        bool shown;
        const char* worn = nullptr;      // "skin"
        const char* unlocked = nullptr;  // "unlockedSkins"
    };
    // The prompt needs level 2 or more, 10 stars or more, no tutorialPerformed key, and red
    // neither worn nor unlocked. The unlocked list is split at semicolons and compared by whole
    // names, so "red;default" blocks the prompt while "default;redder" does not.
    for (const Case& c :
         {Case{"due", 2, 10, std::nullopt, true}, Case{"later level", 9, 300, std::nullopt, true},
          Case{"level 1", 1, 10, std::nullopt, false}, Case{"9 stars", 2, 9, std::nullopt, false},
          Case{"no stars key", 2, std::nullopt, std::nullopt, false},
          Case{"no level key", std::nullopt, 10, std::nullopt, false},
          Case{"performed as 0", 2, 10, 0, false}, Case{"performed", 2, 10, 1, false},
          Case{"red worn, not owned", 2, 10, std::nullopt, false, "red"},
          Case{"red owned", 2, 10, std::nullopt, false, "default", "default;red"},
          Case{"red owned first", 2, 10, std::nullopt, false, nullptr, "red;default"},
          Case{"another skin worn and owned", 2, 10, std::nullopt, true, "blue", "default;blue"},
          Case{"a name that contains red", 2, 10, std::nullopt, true, nullptr, "default;redder"}}) {
        auto& prefs = platform::Preferences::Instance();
        // Start() leaves the preferences alone, so keys from the previous case have to be removed
        // here.
        prefs.Reset();
        if (c.level) prefs.SetInt("currentLevel", *c.level);
        if (c.stars) prefs.SetInt("numStars", *c.stars);
        if (c.performed) prefs.SetInt("tutorialPerformed", *c.performed);
        if (c.worn) prefs.SetString("skin", c.worn);
        if (c.unlocked) prefs.SetString("unlockedSkins", c.unlocked);
        Start();
        EXPECT_EQ(menu_->IsTutorialShown(), c.shown) << c.name;
        EXPECT_EQ(Child("Hint").ActiveSelf(), !c.shown)
            << c.name << ": the start hint gives way to the prompt";
        EXPECT_EQ(Child("Arrows").ActiveSelf(), !c.shown) << c.name;
        EXPECT_EQ(prefs.HasKey("numStars"), c.stars.has_value()) << c.name << ": the menu only reads";
    }
}

TEST_F(MenuTest, TheLevelFieldJumpsToALevelFromOneUpAndIgnoresAnythingElse) {
    struct Case {
        const char* text;
        std::optional<int> level;  // none: nothing saved and nothing loaded
        bool refused = false;      // a number below 1: the field empties and says why
    };
    // Spaces around the number and a single plus sign are accepted, so " +12 " loads level 12. The
    // lowest int is still a number and gets the refusal, whereas 2147483648 does not fit an int
    // and is ignored like plain text.
    for (const Case c : {Case{"7", 7}, Case{"1", 1}, Case{" +12 ", 12}, Case{"2147483647", 2147483647},
                         Case{"0", std::nullopt, true}, Case{"-3", std::nullopt, true},
                         Case{"-2147483648", std::nullopt, true}, Case{"abc", std::nullopt},
                         Case{"7a", std::nullopt}, Case{"", std::nullopt}, Case{"2147483648", std::nullopt},
                         Case{"+-3", std::nullopt}, Case{"1.5", std::nullopt}}) {
        // Level 4 is not among the levels tried, so a stored 4 afterwards proves that nothing was
        // saved.
        platform::Preferences::Instance().SetInt("currentLevel", 4);
        Start();
        auto& field = *Child("LevelNum").GetComponent<platform::InputField>();
        field.SetText(c.text);
        Click("LoadLevelButton");
        EXPECT_EQ(platform::Preferences::Instance().GetInt("currentLevel"), c.level.value_or(4)) << c.text;
        EXPECT_EQ(PendingLoad(), c.level ? "Main" : "") << c.text;
        if (!c.refused) continue;
        EXPECT_EQ(field.Text(), "") << c.text;
        EXPECT_EQ(field.placeholder, "1 or more") << c.text;
    }
}

TEST_F(MenuTest, LoadingAnimationAndTutorialAreFoundByName) {
    Start();
    EXPECT_TRUE(menu_->LoadingAnimation()->ActiveSelf());
    menu_->DisableLoadingAnimation();
    EXPECT_FALSE(menu_->LoadingAnimation()->ActiveSelf());
    EXPECT_FALSE(menu_->IsTutorialShown());
    menu_->Tutorial()->SetActive(true);
    EXPECT_TRUE(menu_->IsTutorialShown());
    menu_->GetObject().SetActive(false);
    EXPECT_TRUE(menu_->IsTutorialShown()) << "its own flag counts, not its parents'";
    // A prompt made in place of a destroyed one is the one that counts.
    menu_->GetScene().Destroy(*menu_->Tutorial());
    platform::Object& again = menu_->GetScene().CreateObject("Tutorial", &menu_->GetObject());
    again.SetActive(false);
    // The new object is found although the old one was looked up before, so the menu must not hold
    // on to an earlier result.
    EXPECT_EQ(menu_->Tutorial(), &again);
    EXPECT_FALSE(menu_->IsTutorialShown());
}

}  // namespace
