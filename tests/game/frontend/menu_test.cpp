#include "game/frontend/menu.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/core/scene.h"
#include "platform/render/bitmap.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "support/scene_fixture.h"

namespace {

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Preferences::Instance().Reset(); }
    void TearDown() override {
        platform::Preferences::Instance().Reset();
        platform::AudioListener::SetPause(false);
    }

    void Start() {
        fixture_.Build([&](platform::Scene& scene) {
            platform::Object& root = scene.CreateObject("Menu");
            menu_ = &root.AddComponent<Menu>();
            menu_->soundEnabled = on_;
            menu_->soundDisabled = off_;
            platform::Object& settings = scene.CreateObject("Settings", &root);
            platform::Object& button = scene.CreateObject("SoundButton", &settings);
            button.AddComponent<platform::Button>();
            icon_ = &scene.CreateObject("Image", &button).AddComponent<platform::Image>();
            scene.CreateObject("LoadingAnimation", &root);
            scene.CreateObject("Tutorial", &root).SetActive(false);
        });
        fixture_.Frame();
    }

    const platform::Sprite on_ = platform::SpriteRegistry::Register("menu-test-on", platform::Bitmap(4, 4));
    const platform::Sprite off_ = platform::SpriteRegistry::Register("menu-test-off", platform::Bitmap(4, 4));
    testing_support::SceneFixture fixture_;
    Menu* menu_ = nullptr;
    platform::Image* icon_ = nullptr;
};

TEST_F(MenuTest, EmptyStoreMeansSoundOnAndWritesItBack) {
    Start();
    EXPECT_TRUE(menu_->SoundEnabled());
    EXPECT_EQ(platform::Preferences::Instance().GetInt("soundEnabled", -9), 1);
    EXPECT_EQ(icon_->sprite, on_);
    EXPECT_FALSE(platform::AudioListener::IsPaused());
}

TEST_F(MenuTest, TheSavedSettingIsAppliedWhenTheMenuStarts) {
    struct Case {
        int stored;
        bool on;
    };
    for (const Case c : {Case{0, false}, Case{5, true}, Case{-1, false}, Case{1, true}}) {
        platform::Preferences::Instance().SetInt("soundEnabled", c.stored);
        fixture_.scene.Unload();
        Start();
        EXPECT_EQ(menu_->SoundEnabled(), c.on) << c.stored;
        EXPECT_EQ(icon_->sprite, c.on ? on_ : off_) << c.stored;
        EXPECT_EQ(platform::AudioListener::IsPaused(), !c.on) << c.stored;
        EXPECT_EQ(platform::Preferences::Instance().GetInt("soundEnabled"), c.on ? 1 : 0)
            << "rewritten as 0 or 1";
    }
}

TEST_F(MenuTest, SwitchingSoundSavesShowsAndPauses) {
    Start();
    menu_->SetSoundEnabled(false);
    EXPECT_EQ(platform::Preferences::Instance().GetInt("soundEnabled"), 0);
    EXPECT_EQ(icon_->sprite, off_);
    EXPECT_TRUE(platform::AudioListener::IsPaused());
    menu_->SetSoundEnabled(true);
    EXPECT_EQ(platform::Preferences::Instance().GetInt("soundEnabled"), 1);
    EXPECT_EQ(icon_->sprite, on_);
    EXPECT_FALSE(platform::AudioListener::IsPaused());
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
}

}  // namespace
