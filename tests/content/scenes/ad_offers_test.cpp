/*
 * Plays the end screen's two advert offers through to their results, and checks the banner and a
 * start-up log line in the same scene. A test first fixes how the ad service behaves through
 * settings, then Offer opens the scene and ends the run in the way that brings up the wanted
 * button. Clicking it and running a few frames lets the result arrive, after which stars, dialogs,
 * analytics events and warnings are compared. Settings must be in place before the scene opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ball/player.h"
#include "game/flow/main.h"
#include "game/services/kova_ads_reward.h"
#include "game_scene_fixture.h"
#include "platform/core/settings.h"

namespace {

using platform::Services;

// The two offers of the gameplay scene's end screen with the embedded ad service answering at once
// ("ads.result"), and the banner and remote settings of the same scene.
class AdOffersTest : public testing_support::GameSceneTest {
protected:
    void TearDown() override {
        GameSceneTest::TearDown();
        platform::Settings::Instance().Reset();
    }
    static void Set(const char* key, const char* value) {
        // Set returns an error when it fails, so an empty result means success. A failed ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_FALSE(platform::Settings::Instance().Set(key, value)) << key;
    }

    // The level built and the ball released, then the end of the run that shows the placement's offer.
    platform::Button& Offer(const std::string& placement) {
        Open("Main");
        // Gives the level time to build and the ad service time to become ready, so the offer's
        // button can be clicked at once.
        Seconds(1.5f);
        main = Scene().FindComponent<Main>();
        ball = main->player->GetComponent<Player>();
        // A death brings up the second chance; completing the level brings up the extra stars.
        // Each call opens the scene anew, so main and ball point into the latest one.
        if (placement == KovaADSReward::kSecondChance) {
            ball->Die();
            Frames(2);
            return *main->secondChanceButton;
        }
        main->CompleteLevel();
        Frames(2);
        return *main->getExtraStarsButton;
    }
    [[nodiscard]] int Events(const char* name) const {
        int n = 0;
        for (const auto& e : Services::Local().analytics.Events()) n += e["event"] == name;
        return n;
    }
    [[nodiscard]] int Dialogs() const {
        int n = 0;
        // Matching the end of the name catches the dialogs of both placements. One that is being
        // destroyed counts as closed already.
        for (const platform::Object* o : Scene().Objects())
            n += o->Name().ends_with("AdNotCompletedDialog") && !o->IsDestroying() ? 1 : 0;
        return n;
    }

    Main* main = nullptr;
    Player* ball = nullptr;
};

// Runs three results for two placements. Only a finished advert pays out and removes its offer; a
// skipped one opens a dialog, and a failed one logs a warning, both leaving the button for another
// try.
TEST_F(AdOffersTest, EachResultOfEachPlacement) {
    struct Case {
        const char* placement;
        const char* result;
        bool shownAfter;
        int dialogs;
        const char* event;  // reported after the start
    };
    for (const Case& c : {Case{KovaADSReward::kSecondChance, "finished", false, 0, "ad_complete"},
                          Case{KovaADSReward::kExtraStars, "finished", false, 0, "ad_complete"},
                          Case{KovaADSReward::kSecondChance, "skipped", true, 1, "ad_skip"},
                          Case{KovaADSReward::kExtraStars, "skipped", true, 1, "ad_skip"},
                          Case{KovaADSReward::kSecondChance, "failed", true, 0, nullptr},
                          Case{KovaADSReward::kExtraStars, "failed", true, 0, nullptr}}) {
        const std::string name = std::string(c.placement) + " " + c.result;
        // Events and warnings are counted from zero in each case, so what the previous case left
        // behind has to go first.
        Services::Reset();
        warnings.clear();
        Set("ads.result", c.result);
        platform::Button& button = Offer(c.placement);
        ASSERT_TRUE(button.GetObject().ActiveSelf()) << name;
        EXPECT_TRUE(button.interactable) << name << ": ready by now";
        // Read after Offer, so the stars earned by completing the level are already in and only
        // the advert's reward shows as a difference.
        const int starsBefore = main->stars->NumStars();

        button.Click();
        Frames(2);
        EXPECT_EQ(button.GetObject().ActiveSelf(), c.shownAfter) << name;
        EXPECT_EQ(Dialogs(), c.dialogs) << name;
        // A failed advert has no event in the table and must not report a start either.
        EXPECT_EQ(Events("ad_start"), c.event ? 1 : 0) << name;
        EXPECT_EQ(c.event ? Events(c.event) : 0, c.event ? 1 : 0) << name;
        const bool watched = std::string(c.result) == "finished";
        // The std::string makes this compare the text; two plain character pointers would compare
        // addresses.
        const bool stars = watched && c.placement == std::string(KovaADSReward::kExtraStars);
        EXPECT_EQ(main->stars->NumStars(), starsBefore + (stars ? 50 : 0)) << name;
        // True for just one of the six cases, the finished second chance.
        EXPECT_EQ(main->SecondChanceUsed(), watched && !stars) << name;
        const bool failed = std::string(c.result) == "failed";
        EXPECT_EQ(warnings, failed ? std::vector<std::string>{"The ad did not finish due to an error."}
                                   : std::vector<std::string>{})
            << name;
    }
}

TEST_F(AdOffersTest, AWatchedExtraStarsAdvertCountsFiftyStarsUpOverTwoSeconds) {
    Set("ads.result", "finished");
    // The sums below rest on this: 5 saved, 10 for completing the level and 50 for the advert make
    // 65.
    platform::Preferences::Instance().SetInt("numStars", 5);
    platform::Button& button = Offer(KovaADSReward::kExtraStars);
    Seconds(2);  // the completion's own 10 stars are counted by now
    button.Click();
    Frames(2);
    // The saved number jumps to the total while the text on screen is still counting, so leaving
    // the scene early loses no stars.
    EXPECT_EQ(platform::Preferences::Instance().GetInt("numStars"), 65) << "saved at once";
    Seconds(1);
    // Partway through the count the text must lie strictly between 15, shown before the click, and
    // 65.
    const int halfway = std::stoi(main->stars->numStarsText->text);
    EXPECT_GT(halfway, 15);
    EXPECT_LT(halfway, 65);
    // Brings the wait to 2.5 seconds after the click, past the end of the two-second count.
    Seconds(1.5f);
    EXPECT_EQ(main->stars->numStarsText->text, "65");
}

TEST_F(AdOffersTest, AWatchedSecondChanceRevivesTheBallOnce) {
    Set("ads.result", "finished");
    Offer(KovaADSReward::kSecondChance).Click();
    Seconds(0.5f);
    // The ball must have left its death state before the second Die, or that call would not test a
    // new death.
    EXPECT_FALSE(ball->IsIn("Death"));
    ball->Die();
    Frames(2);
    EXPECT_FALSE(main->secondChanceButton->GetObject().ActiveSelf()) << "one second chance a run";
}

TEST_F(AdOffersTest, ASkippedAdvertsDialogClosesWithItsOkAndTheOfferStaysForARetry) {
    Set("ads.result", "skipped");
    platform::Button& button = Offer(KovaADSReward::kExtraStars);
    button.Click();
    Frames(2);
    ASSERT_EQ(Dialogs(), 1);
    // The dialog is looked up by its full path and must share the button's parent, which places it
    // within the same panel.
    EXPECT_EQ(Scene().Find("Canvas/EndScreen/Panel/StarAdNotCompletedDialog")->Parent(),
              button.GetObject().Parent())
        << "beside the button";
    Scene()
        .Find("Canvas/EndScreen/Panel/StarAdNotCompletedDialog/OkButton")
        ->GetComponent<platform::Button>()
        ->Click();
    Frames(1);
    EXPECT_EQ(Dialogs(), 0);
    // The setting changes while the scene is open: the second click on the same button must ask
    // for a new advert and get the new result.
    Set("ads.result", "finished");
    const int before = main->stars->NumStars();
    button.Click();
    Frames(2);
    EXPECT_EQ(main->stars->NumStars(), before + 50);
}

TEST_F(AdOffersTest, TheButtonWaitsForItsOwnPlacementOnly) {
    Set("ads.ready", "false");
    platform::Button& button = Offer(KovaADSReward::kExtraStars);
    auto* reward = button.GetObject().GetComponent<KovaADSReward>();
    EXPECT_FALSE(button.interactable) << "dimmed while not ready";
    // Readiness of another placement must neither enable the button nor report an offer; only its
    // own placement does both, and just once.
    reward->OnAdsReady(KovaADSReward::kSecondChance);
    reward->OnAdsReady("Banner");
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(Events("ad_offer"), 0);
    reward->OnAdsReady(KovaADSReward::kExtraStars);
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(Events("ad_offer"), 1);
}

TEST_F(AdOffersTest, TheBannerIsCheckedEveryHalfSecondFromTheStart) {
    Set("ads.loadSeconds", "1.2");
    Open("Main");
    // Ready at 1.2 s after the first frame; the checks fall at 0, 0.5, 1.0 and 1.5 s.
    Frames(88);
    EXPECT_FALSE(Services::Local().ads.Banner().visible) << "ready, but not checked since 1.0 s";
    Frames(4);
    EXPECT_TRUE(Services::Local().ads.Banner().visible);
    EXPECT_EQ(Services::Local().ads.Banner().position, platform::BannerPosition::BottomCenter);
}

TEST_F(AdOffersTest, AReadyBannerShowsInTheFirstFrame) {
    Services::Ads().Initialize("4012345", false);
    // Moves the services ahead before the scene exists, so the banner is ready when the scene
    // makes its first check at 0 s.
    Services::Update(2);
    Open("Main");
    EXPECT_TRUE(Services::Local().ads.Banner().visible);
}

TEST_F(AdOffersTest, TheRunSaysWhereItsSettingsCameFrom) {
    std::vector<std::string> lines;
    // Added before the scene opens to catch lines logged during loading. The sink holds lines by
    // reference, so it is removed before that vector goes away.
    const int sinkId =
        platform::AddLogSink([&](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    Open("Main");
    Frames(3);
    platform::RemoveLogSink(sinkId);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "No settings loaded this session; using default values."),
              lines.end());
}

}  // namespace
