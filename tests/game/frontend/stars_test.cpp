/*
 * Checks a star counter that saves a new balance at once but lets its label catch up over time.
 * AddStars stores the sum and sets the animator's trigger; StartAnimationTimer, called by a test
 * or by the animation's event, starts the clock; later frames show the floor of a straight line
 * from the old balance to the new. isAnimatingNumStarsQueued stays set until the count has ended,
 * whereas isAnimatingNumStars is set only once the clock runs. The balance lives in the
 * process-wide preferences, so they are reset around each test.
 */
#include "game/frontend/stars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/core/scene.h"
#include "platform/storage/preferences.h"
#include "support/scene_fixture.h"

namespace {

// A counter graph like the scene's: "AddStars" plays a pop whose event starts the count after 0.5 s.
std::shared_ptr<const platform::AnimatorController> CounterGraph() {
    platform::AnimatorBuilder b("StarCounter");
    // Only "AddStars" drives a transition. The other two are declared so that ShowStarCounter and
    // BounceStarCounter have a trigger to set, and nothing in this graph consumes them.
    b.Trigger("AddStars").Trigger("ShowStarCounter").Trigger("BounceStarCounter");
    b.State("Idle", 1, true);
    b.State("Add", 1).Event(0.5f, "StartAnimationTimer");
    b.AnyStateTransition("Add").IfTrigger("AddStars");
    b.Transition("Add", "Idle").ExitTime(1);
    return b.Build();
}

class StarsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Preferences::Instance().Reset(); }
    void TearDown() override { platform::Preferences::Instance().Reset(); }

    // SaveBalance has to come before this call, since the balance is loaded when the component
    // starts. The label is linked inside the build, before the first frame runs. Without a graph
    // argument the counter gets CounterGraph.
    void Start(std::shared_ptr<const platform::AnimatorController> graph = nullptr) {
        fixture_.Build([&](platform::Scene& scene) {
            platform::Object& counter = scene.CreateObject("StarCounter");
            animator_ = &counter.AddComponent<platform::Animator>(graph ? graph : CounterGraph());
            stars_ = &counter.AddComponent<Stars>();
            stars_->numStarsText = &scene.CreateObject("Text", &counter).AddComponent<platform::Label>();
        });
        fixture_.Frame();
    }
    void SaveBalance(int stars) { platform::Preferences::Instance().SetInt("numStars", stars); }
    [[nodiscard]] std::string Shown() const { return stars_->numStarsText->text; }
    // The labels of frames of dt seconds until the count ends (at most 20 frames).
    std::vector<std::string> CountFrames(float dt) {
        std::vector<std::string> shown;
        // The flag is read before each frame, so the frame that ends the count still adds its
        // label; that is why the expected lists close with the final balance. The limit of 20
        // keeps a count that does not end from hanging the test.
        for (int i = 0; i < 20 && stars_->isAnimatingNumStarsQueued; ++i) {
            fixture_.Frame(dt);
            shown.push_back(Shown());
        }
        return shown;
    }

    testing_support::SceneFixture fixture_;
    platform::Animator* animator_ = nullptr;
    Stars* stars_ = nullptr;
};

TEST_F(StarsTest, FirstStartShowsZeroAndSavesIt) {
    Start();
    EXPECT_EQ(Shown(), "0");
    // Presence is checked apart from the value, because a reading of 0 alone could also come from
    // a missing key.
    ASSERT_TRUE(platform::Preferences::Instance().HasKey("numStars"));
    EXPECT_EQ(platform::Preferences::Instance().GetInt("numStars"), 0);
}

TEST_F(StarsTest, LoadsTheSavedBalance) {
    SaveBalance(42);
    Start();
    EXPECT_EQ(stars_->NumStars(), 42);
    EXPECT_EQ(Shown(), "42");
}

TEST_F(StarsTest, AdditionIsSavedAtOnceAndCountedFromTheOldBalance) {
    SaveBalance(5);
    Start();
    stars_->AddStars(10, 1.0f);
    // The store already holds 5 + 10 = 15 while the label still shows 5, so leaving the scene in
    // the middle of a count loses no stars.
    EXPECT_EQ(platform::Preferences::Instance().GetInt("numStars"), 15);
    EXPECT_EQ(Shown(), "5");
    EXPECT_TRUE(animator_->IsTriggerSet("AddStars"));
    fixture_.Frame(0.25f);
    EXPECT_EQ(Shown(), "5") << "the label waits for the counter's animation";
    stars_->StartAnimationTimer();
    // floor(5 + 10 t) for t = 0, 0.25, 0.5, 0.75, 1; past the duration it shows the balance.
    EXPECT_EQ(CountFrames(0.25f), (std::vector<std::string>{"5", "7", "10", "12", "15", "15"}));
    EXPECT_FALSE(stars_->isAnimatingNumStars);
}

TEST_F(StarsTest, TheCounterAnimationStartsTheCountByName) {
    SaveBalance(5);
    Start();
    stars_->AddStars(10, 1.0f);
    // The event at 0.5 s has to fall between the 20th and the 40th frame; the 70 frames after that
    // cover the one-second count.
    fixture_.Frames(20);  // into the "Add" state, before its event
    EXPECT_FALSE(stars_->isAnimatingNumStars);
    fixture_.Frames(20);
    EXPECT_TRUE(stars_->isAnimatingNumStars);
    fixture_.Frames(70);
    EXPECT_EQ(Shown(), "15");
    EXPECT_FALSE(stars_->isAnimatingNumStarsQueued);
}

TEST_F(StarsTest, AnAdditionDuringACountOnlyRaisesItsTarget) {
    SaveBalance(5);
    Start();
    stars_->AddStars(10, 1.0f);
    fixture_.Frame(0.25f);  // the animation consumes the trigger
    stars_->StartAnimationTimer();
    fixture_.Frame(0.25f);
    // The 2 seconds given here are not used, as the running count keeps its own duration. The
    // frame before showed t = 0 and moved the clock to 0.25, so the next label is floor(5 + 60 x
    // 0.25) = 20.
    stars_->AddStars(50, 2.0f);
    EXPECT_EQ(platform::Preferences::Instance().GetInt("numStars"), 65);
    EXPECT_EQ(Shown(), "5") << "the label goes back to the counted number";
    EXPECT_FALSE(animator_->IsTriggerSet("AddStars"));
    // The first call's second: floor(5 + 60 t) from t = 0.25.
    EXPECT_EQ(CountFrames(0.25f), (std::vector<std::string>{"20", "35", "50", "65", "65"}));
}

TEST_F(StarsTest, SpendingCountsDownwardFlooringEachStep) {
    SaveBalance(10);
    Start();
    stars_->AddStars(-3, 1.0f);
    stars_->StartAnimationTimer();
    // floor(10 - 3 t) gives 10, 9.25 to 9, 8.5 to 8, 7.75 to 7, then 7 at t = 1 and once more past
    // the duration. Cutting toward the lower number makes the label reach 7 a step early.
    EXPECT_EQ(CountFrames(0.25f), (std::vector<std::string>{"10", "9", "8", "7", "7", "7"}));
}

TEST_F(StarsTest, TheNextAdditionStartsFromTheLastCountedNumber) {
    SaveBalance(5);
    Start();
    stars_->AddStars(10, 1.0f);
    stars_->StartAnimationTimer();
    // Steps of 0.3 s count at t = 0, 0.3, 0.6 and 0.9, the last giving 14. At 1.2 the duration is
    // over and the label jumps to 15 without counting it, so the next addition puts the label back
    // to 14 while previousStarCount holds the true 15.
    EXPECT_EQ(CountFrames(0.3f), (std::vector<std::string>{"5", "8", "11", "14", "15"}));
    stars_->AddStars(1, 1.0f);
    EXPECT_EQ(Shown(), "14");
    EXPECT_EQ(stars_->previousStarCount, 15);
}

// Near two billion, neighbouring single-precision numbers lie 128 apart, so adding 7 in float
// would be lost. The halfway label 2000000003, from floor(2000000000 + 3.5), shows that the count
// is done with more precision.
TEST_F(StarsTest, LargeBalancesCountExactly) {
    SaveBalance(2'000'000'000);
    Start();
    stars_->AddStars(7, 1.0f);
    stars_->StartAnimationTimer();
    EXPECT_EQ(CountFrames(0.5f),
              (std::vector<std::string>{"2000000000", "2000000003", "2000000007", "2000000007"}));
}

TEST_F(StarsTest, ShowAndBounceSetTheirTriggers) {
    Start();
    stars_->ShowStarCounter();
    stars_->BounceStarCounter();
    EXPECT_TRUE(animator_->IsTriggerSet("ShowStarCounter"));
    EXPECT_TRUE(animator_->IsTriggerSet("BounceStarCounter"));
}

}  // namespace
