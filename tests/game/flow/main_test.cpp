/*
 * Runs the gameplay scene's controller from set-up to the end of a run and checks what it leaves
 * in the preferences, the interface, the event log and the scene. A test stores its level, scores
 * and settings first and then calls Load(), because set-up acts on them during the load.
 * CompleteLevel() or GameOver() then ends the run, with score and pickups set by hand in between
 * instead of being played. Frames are run only where an effect is spread over time, as with the
 * confetti and the progress bar. The four suites share one fixture under different names, so that
 * results are grouped by phase of the run.
 */
#include "game/flow/main.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/levelgen/log_capture.h"
#include "game/pieces/coin.h"
#include "main_scene.h"
#include "platform/core/settings.h"
#include "platform/services/services.h"

namespace {

using testing_support::MainScene;

// Before Load() this picks the level that gets set up. After Load() it still changes what
// CurrentLevelData() looks up, but not the texts already on screen.
void SaveLevel(int level) {
    platform::Preferences::Instance().SetInt("currentLevel", level);
}
// The fallback of -999 is a value no test expects, so a key that was never written cannot pass for
// a stored 0 or 1.
int SavedInt(const char* key) {
    return platform::Preferences::Instance().GetInt(key, -999);
}
// Fetches the list anew at each call, so the completion test sees only its current case after
// Services::Reset().
const std::vector<nlohmann::ordered_json>& Events() {
    return platform::Services::Local().analytics.Events();
}

using MainSetUpTest = MainScene;

// SavedInt() reads the live store and Flushed() what has been written out, so the two together
// tell a default that was merely set from one that was saved.
TEST_F(MainSetUpTest, FirstLaunchShowsLevelOneAndWritesTheDefaultsWithoutFlushing) {
    Load();
    EXPECT_EQ(main_->currentLevelNumber->text, "1");
    EXPECT_EQ(main_->nextLevelNumber->text, "2");
    EXPECT_EQ(main_->bestScoreText->text, "Best: 0");
    EXPECT_EQ(main_->scoreText->text, "0");
    EXPECT_EQ(SavedInt("currentLevel"), 1);
    EXPECT_EQ(SavedInt("highScore"), 0);
    EXPECT_TRUE(Flushed().empty()) << "the defaults are written, not flushed";
}

// A level or best score saved as a string (a hand-edited save) reads as absent, not as level 0, and is named.
TEST_F(MainSetUpTest, ASavedNumberOfTheWrongKindStartsFromItsDefault) {
    platform::Preferences::Instance().SetString("currentLevel", "three");
    platform::Preferences::Instance().SetString("highScore", "lots");
    // Capturing has to begin before Load(), since the wrong kinds are noticed and logged while the
    // scene sets up.
    LogCapture log;
    Load();
    EXPECT_EQ(main_->currentLevelNumber->text, "1");
    EXPECT_EQ(SavedInt("currentLevel"), 1);
    EXPECT_EQ(SavedInt("highScore"), 0);
    EXPECT_TRUE(log.Has("prefs.json: \"currentLevel\" holds a string, not an integer"));
    EXPECT_TRUE(log.Has("\"highScore\" holds a string"));
}

// Levels 0 and below are played as they are stored.
TEST_F(MainSetUpTest, LevelsZeroAndBelowReachTheGame) {
    for (const int level : {0, -3}) {
        SaveLevel(level);
        Load();
        EXPECT_EQ(main_->currentLevelNumber->text, std::to_string(level));
        // Ends this pass's scene so that the next Load() starts from nothing and picks up the
        // newly stored level.
        fixture_.scene.Unload();
    }
}

TEST_F(MainSetUpTest, StagesTheWaitForTheLevel) {
    SaveLevel(7);
    platform::Preferences::Instance().SetInt("highScore", 321);
    Load();
    EXPECT_EQ(main_->currentLevelNumber->text, "7");
    EXPECT_EQ(main_->nextLevelNumber->text, "8");
    EXPECT_EQ(main_->bestScoreText->text, "Best: 321");
    EXPECT_FALSE(Shown(main_->nextLevelButton.Get()));
    EXPECT_FALSE(Shown(main_->levelCompleteText.Get()));
    EXPECT_FALSE(Shown(main_->getExtraStarsButton.Get()));
    EXPECT_FALSE(Shown(main_->secondChanceButton.Get()));
    // An empty bar is squeezed in x alone; y and z stay at 1, so it keeps its height.
    EXPECT_EQ(main_->currentProgressBar->GetObject().LocalScale(), (platform::Vec3{0, 1, 1}));
    const auto& asked = platform::Services::Local().tuning.Records();
    // Exactly one question is asked per load. The level is not built until an answer to it
    // arrives.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].question, "HowHard");
    // The sounds are free-standing copies now, not the scene's own.
    ASSERT_TRUE(main_->cannon);
    EXPECT_NE(main_->cannon.Get(), cannonOriginal_);
    EXPECT_EQ(main_->cannon->GetObject().Parent(), nullptr);
    EXPECT_EQ(main_->cannon->Clip(), "test-cannon");
}

TEST_F(MainSetUpTest, VibratesOnceWhereHapticsAreSupported) {
    // A false result from Set() means the setting was accepted. The assertion stops the test here
    // rather than letting it fail later for an unrelated reason.
    ASSERT_FALSE(platform::Settings::Instance().Set("haptics.supported", "true"));
    Load();
    EXPECT_EQ(platform::Services::Local().haptics.Vibrations(), 1);
}

// The generator on the same object reads the controller through the link the set-up gives it.
TEST_F(MainSetUpTest, TheAnswerBuildsTheLevelThroughTheController) {
    // This policy makes the tuning service answer. Without it the service stays silent and the
    // level is never generated, which the progress bar test relies on.
    ASSERT_FALSE(platform::Settings::Instance().Set("tuning.policy", "easy"));
    Load();
    ASSERT_TRUE(main_->levelComplete);
    EXPECT_NE(main_->levelComplete.Get(), finishTemplate_) << "the placed finish line replaces the template";
    EXPECT_FALSE(main_->menu->LoadingAnimation()->ActiveSelf());
    EXPECT_TRUE(ballAnim_->GetBool("LevelGenerated"));
}

TEST_F(MainSetUpTest, BreatherStarsCountIntoThisRun) {
    ASSERT_FALSE(platform::Settings::Instance().Set("tuning.policy", "easy"));
    // Level 2 is even, and even levels pay out the stars picked up, so a coin has to point at this
    // controller for its pickup to count in the reward.
    SaveLevel(2);
    Load();
    int stars = 0;
    for (platform::Object* o : fixture_.scene.Objects())
        if (auto* coin = o->GetComponent<Coin>()) {
            ++stars;
            EXPECT_EQ(coin->main.Get(), main_);
        }
    // Guards the loop above: with no coins in the scene, its check would never run and the test
    // would pass empty.
    EXPECT_GT(stars, 0);
}

TEST_F(MainSetUpTest, TheContinueButtonReloadsMain) {
    Load();
    // The click only files a request; the scene stays loaded, and the name can be read from
    // PendingLoad().
    main_->nextLevelButton->Click();
    EXPECT_EQ(fixture_.scene.PendingLoad(), "Main");
}

TEST_F(MainSetUpTest, DumpsTheRunAndTheTier) {
    SaveLevel(3);
    Load();
    main_->SetScore(120);
    main_->SetNumStarsCollected(2);
    const nlohmann::json dump = fixture_.scene.DumpSections();
    // HighScore is still 0 although the score is 120, because the best score moves only when a
    // level is completed.
    EXPECT_EQ(dump["main"], (nlohmann::json{{"Score", 120},
                                            {"HighScore", 0},
                                            {"CurrentLevel", 3},
                                            {"NumStarsCollected", 2},
                                            {"SecondChanceUsed", false}}));
    // The count pins the number of entries in the tier's dump, so adding or removing one means
    // updating this number too.
    EXPECT_EQ(dump["level"].size(), 19u);
}

// Tiers are looked up by ceil(level / 2); a number no range holds gets the nearest tier below it, or the
// built-in one.
TEST_F(MainSetUpTest, LevelDataFollowsTheTierNumber) {
    // Tiers 2 to 3 get 9 steps. Level 3 gives ceil(3 / 2) = 2 and level 6 gives 3, both inside the
    // range. Level 99 gives tier 50, which falls back to tier 3 below it, while level 0 gives tier
    // 0 with nothing below, hence the built-in record.
    tiers_.Write(testing_support::RangeTier(2, 3, 9));
    Load();
    struct Case {
        int level;
        int steps;
    };
    const int builtIn = Levels::BuiltInTier().levelSteps;
    for (const Case c : {Case{1, 4}, Case{2, 4}, Case{3, 9}, Case{6, 9}, Case{0, builtIn}, Case{99, 9}}) {
        // No reload is needed between cases: CurrentLevelData() works from the level stored at the
        // time of the call.
        SaveLevel(c.level);
        EXPECT_EQ(main_->CurrentLevelData().levelSteps, c.steps) << c.level;
    }
    SaveLevel(3);
    // Keeps the address, not a copy, because the check below is about identity: levels 3 and 4
    // both map to tier 2 and must yield the very same record.
    const LevelTierDataSet* odd = &main_->CurrentLevelData();
    SaveLevel(4);
    EXPECT_EQ(&main_->CurrentLevelData(), odd) << "levels 2k-1 and 2k share the table's own record";
}

using MainCompletionTest = MainScene;

TEST_F(MainCompletionTest, RewardsAdvancesAndFlushes) {
    struct Case {
        int level;
        int pickups;
        int reward;
    };
    // Odd levels pay a flat 10 stars whatever was picked up, and even levels pay the pickups.
    // Level 1 with 3 pickups goes from 100 to 110, level 2 with 3 pickups to 103, and level 2 with
    // none stays at 100.
    for (const Case c : {Case{1, 3, 10}, Case{2, 3, 3}, Case{2, 0, 0}, Case{3, 0, 10}}) {
        platform::Preferences::Instance().DeleteAll();
        platform::Preferences::Instance().SetInt("numStars", 100);
        // Clears the events of the previous case; otherwise the check for exactly one event would
        // fail from the second case on.
        platform::Services::Reset();
        SaveLevel(c.level);
        fixture_.scene.Unload();
        Load();
        main_->SetNumStarsCollected(c.pickups);
        main_->CompleteLevel();
        EXPECT_EQ(main_->stars->NumStars(), 100 + c.reward) << c.level;
        EXPECT_EQ(SavedInt("currentLevel"), c.level + 1) << c.level;
        EXPECT_EQ(Flushed().value("currentLevel", 0), c.level + 1) << "flushed before any button press";
        EXPECT_EQ(Flushed().value("numStars", 0), 100 + c.reward) << c.level;
        EXPECT_EQ(main_->levelCompleteText->text, "Level " + std::to_string(c.level) + " Complete!");
        ASSERT_EQ(Events().size(), 1u);
        EXPECT_EQ(Events()[0]["event"], "level_complete");
        EXPECT_EQ(Events()[0]["level"], c.level) << "reported before the level advances";
    }
}

TEST_F(MainCompletionTest, ShowsTheEndOfTheRun) {
    Load();
    main_->CompleteLevel();
    EXPECT_TRUE(Shown(main_->levelCompleteText.Get()));
    EXPECT_TRUE(Shown(main_->nextLevelButton.Get()));
    EXPECT_TRUE(Shown(main_->getExtraStarsButton.Get()));
    EXPECT_FALSE(Shown(main_->secondChanceButton.Get()));
    EXPECT_EQ(ButtonLabel().text, "TAP TO CONTINUE");
    EXPECT_TRUE(ButtonAnimated());
    // No frame is run after CompleteLevel(), so the triggers are read before the animator has had
    // a chance to act on them.
    auto& counter = *main_->stars->CMP_Anim;
    EXPECT_TRUE(counter.IsTriggerSet("AddStars"));
    EXPECT_TRUE(counter.IsTriggerSet("ShowStarCounter"));
    EXPECT_TRUE(counter.IsTriggerSet("BounceStarCounter"));
    EXPECT_EQ(main_->stars->numStarsAnimationDuration, 1.0f);
}

TEST_F(MainCompletionTest, BestScoreOnlyMovesOnAStrictlyHigherCompletedScore) {
    struct Case {
        const char* name;
        int score;
        bool completed;
        int best;
    };
    for (const Case c : {Case{"higher, completed", 150, true, 150}, Case{"equal, completed", 100, true, 100},
                         Case{"higher, failed", 150, false, 100}}) {
        // Put back to 100 for each case, since the first one raises it to 150. It must precede
        // Load(), which fills the best score text.
        platform::Preferences::Instance().SetInt("highScore", 100);
        fixture_.scene.Unload();
        Load();
        main_->SetScore(c.score);
        if (c.completed)
            main_->CompleteLevel();
        else
            main_->GameOver();
        EXPECT_EQ(SavedInt("highScore"), c.best) << c.name;
        EXPECT_EQ(main_->bestScoreText->text, "Best: " + std::to_string(c.best)) << c.name;
    }
}

// The last level number stays the last rather than overflowing.
TEST_F(MainCompletionTest, TheHighestLevelNumberDoesNotOverflow) {
    constexpr int kMax = std::numeric_limits<int>::max();
    SaveLevel(kMax);
    Load();
    // The next level would be one past the largest int, so the label repeats the current number
    // instead.
    EXPECT_EQ(main_->nextLevelNumber->text, std::to_string(kMax));
    main_->CompleteLevel();
    EXPECT_EQ(SavedInt("currentLevel"), kMax);
    EXPECT_EQ(main_->stars->NumStars(), 10) << "an odd level";
}

TEST_F(MainCompletionTest, ConfettiBurstsLeftAtOnceAndRightASecondLater) {
    Load();
    const float restY = cameraController_->OriginalPosition().y;
    // Half the view's height and width. The bursts therefore start at the left and right edges, at
    // x = -w and x = w, and four fifths of the way from the centre down to the bottom.
    const float h = kCameraSize, w = h * platform::Screen::Aspect();
    main_->CompleteLevel();
    EXPECT_EQ(platform::Audio::PlayCount("test-horn"), 1);
    EXPECT_TRUE(Confetti().empty()) << "the first burst waits for the next frame";
    fixture_.Frame();
    ASSERT_EQ(Confetti().size(), 1u);
    EXPECT_EQ(Confetti()[0]->Position(), (platform::Vec3{-w, restY - 0.8f * h, 0}));
    EXPECT_FLOAT_EQ(Confetti()[0]->Rotation(), -30);
    EXPECT_EQ(platform::Audio::PlayCount("test-cannon"), 1);
    // Sixty frames cover the second between the bursts. The right one mirrors the left in both x
    // and rotation.
    fixture_.Frames(60);
    ASSERT_EQ(Confetti().size(), 2u);
    EXPECT_EQ(Confetti()[1]->Position(), (platform::Vec3{w, restY - 0.8f * h, 0}));
    EXPECT_FLOAT_EQ(Confetti()[1]->Rotation(), 30);
    EXPECT_EQ(platform::Audio::PlayCount("test-cannon"), 2);
}

TEST_F(MainCompletionTest, AReloadBeforeTheSecondBurstCancelsIt) {
    Load();
    main_->CompleteLevel();
    // Stops between the two bursts: the first has fired and the second is still waiting.
    fixture_.Frames(30);
    main_->nextLevelButton->Click();
    ASSERT_EQ(fixture_.scene.PendingLoad(), "Main");
    fixture_.scene.Unload();  // what the runtime does with the request at the end of the frame
    // Runs well past the moment the second burst was due, so a task that survived the unload would
    // raise the count to 2.
    fixture_.Frames(90);
    EXPECT_EQ(platform::Audio::PlayCount("test-cannon"), 1);
    EXPECT_EQ(fixture_.scene.TaskCount(), 0u);
}

using MainGameOverTest = MainScene;

TEST_F(MainGameOverTest, OffersRestartAndASecondChanceThenFlushes) {
    ASSERT_FALSE(platform::Settings::Instance().Set("haptics.supported", "true"));
    SaveLevel(5);
    Load();
    main_->GameOver();
    EXPECT_TRUE(Shown(main_->nextLevelButton.Get()));
    EXPECT_TRUE(Shown(main_->secondChanceButton.Get()));
    EXPECT_EQ(ButtonLabel().text, "tap to restart");
    EXPECT_FALSE(ButtonAnimated());
    // Failing keeps the stored level at 5, so the restart plays the same one again.
    EXPECT_EQ(Flushed().value("currentLevel", 0), 5);
    EXPECT_EQ(platform::Services::Local().haptics.DeviceVibrations(), 1);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0]["event"], "level_fail");
    EXPECT_EQ(Events()[0]["level"], 5);
}

TEST_F(MainGameOverTest, ASecondChanceRevivesOnceOnly) {
    Load();
    ballAnim_->Play("Death");
    main_->SetScore(40);
    main_->GameOver();
    main_->secondChanceButton->GetObject().SetActive(false);  // as its advert component does
    main_->UseSecondChance();
    EXPECT_TRUE(main_->SecondChanceUsed());
    EXPECT_FALSE(Shown(main_->nextLevelButton.Get()));
    EXPECT_FALSE(Shown(main_->levelCompleteText.Get()));
    EXPECT_FALSE(Shown(main_->getExtraStarsButton.Get()));
    EXPECT_TRUE(ballAnim_->IsTriggerSet("Restart")) << "the ball was revived";
    EXPECT_EQ(main_->Score(), 40);
    // The second failure of the same run: the used chance is remembered, so only the restart
    // button comes back.
    main_->GameOver();
    EXPECT_TRUE(Shown(main_->nextLevelButton.Get()));
    EXPECT_FALSE(Shown(main_->secondChanceButton.Get()));
}

using MainProgressBarTest = MainScene;

// The finish line's top is at -19.5 (a unit square at -20).
TEST_F(MainProgressBarTest, GrowsTowardsTheFinishLineAndNeverShrinks) {
    Load();  // the tuning service stays silent: the ball waits in "LevelGeneration"
    // Stands in for the finish line a generated level would have placed; the controller measures
    // progress against whatever levelComplete points to.
    platform::Object& finish = fixture_.scene.Instantiate(*finishTemplate_, {0, -20, 0});
    main_->levelComplete = &finish;
    const auto place = [&](float y) {
        ball_->SetPosition({0, y, 0});
        // The bar is updated during a frame, so moving the ball alone would not change it.
        fixture_.Frame();
    };
    place(-10);
    EXPECT_EQ(Bar(), 0) << "frozen while the level is generated";
    ballAnim_->Play("NormalFalling");
    place(-10);
    // Progress counts half a unit more than the ball's depth: at -10 that is 10.5 of 19.5, about
    // 0.54.
    EXPECT_FLOAT_EQ(Bar(), 10.5f / 19.5f);
    place(-5);
    // At -5 the fraction would be 5.5 / 19.5, about 0.28, which is below the 0.54 already reached.
    EXPECT_FLOAT_EQ(Bar(), 10.5f / 19.5f) << "a revival higher up leaves the bar";
    ballAnim_->Play("Death");
    place(-15);
    EXPECT_FLOAT_EQ(Bar(), 10.5f / 19.5f) << "frozen in Death";
    ballAnim_->Play("NormalFalling");
    place(3);
    EXPECT_FLOAT_EQ(Bar(), 10.5f / 19.5f) << "above the top the fraction clamps to 0";
    place(-40);
    // Here 40.5 / 19.5 is about 2.08, which is clamped to a full bar.
    EXPECT_EQ(Bar(), 1);
}

}  // namespace
