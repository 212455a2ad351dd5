/*
 * Drives animators through small graphs and checks which state they are in, how far its time has
 * run and which parameters stay set. Spawn already runs one update, so a fresh animator stands at
 * one step of 0.125 s, and the expected counts build on that. An update first looks for a
 * transition to take, judged by the time reached so far, and then advances the state, which is why
 * a switch shows one update after its exit point is reached. Later tests cover resting animators,
 * objects switched on and off between updates, and the warnings for bad names and badly built
 * graphs.
 */
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "platform/anim/animator_system.h"
#include "platform/core/scene.h"
#include "support/case_name.h"

namespace {

using anim_testing::AnimFixture;
using anim_testing::kStep;
using anim_testing::WarningLog;
using platform::Animator;
using platform::AnimatorBuilder;

// A ball-like graph: a trigger leads through a timed transition, an exit time comes back, any state can die.
std::shared_ptr<const platform::AnimatorController> BallGraph(bool deathRestarts = false) {
    // No default state is named, and the tests find a new animator in Falling, the first state
    // declared.
    AnimatorBuilder b("Ball");
    b.Trigger("Bounce").Trigger("Die").Bool("Revived");
    b.State("Falling", 1, true);
    b.State("Bouncing", 0.5f);
    b.State("Death", 1);
    // Two steps are 0.25 s. The update that sees the trigger already plays the first of them, so
    // the transition is over after the second update.
    b.Transition("Falling", "Bouncing").IfTrigger("Bounce").Duration(2 * kStep);
    // The exit time is a fraction of the state's length, so 1 means the whole 0.5 s of Bouncing,
    // or four steps.
    b.Transition("Bouncing", "Falling").ExitTime(1);
    b.Transition("Death", "Falling").IfBool("Revived");
    // By default a Die set while in Death finds no transition to take and stays set; with
    // deathRestarts it sends Death back to its own start.
    b.AnyStateTransition("Death").IfTrigger("Die").CanTransitionToSelf(deathRestarts);
    return b.Build();
}

// Inheriting the fixture gives each test its own scene and lets it call Spawn and Frame directly.
class AnimatorTest : public ::testing::Test, protected AnimFixture {};

TEST_F(AnimatorTest, TriggerStartsATimedTransitionDuringWhichNoStateTestHolds) {
    Animator& a = Spawn(BallGraph());
    EXPECT_TRUE(a.IsInState("Falling"));

    a.SetTrigger("Bounce");
    Frame();
    EXPECT_TRUE(a.IsInTransition());
    EXPECT_FALSE(a.IsInState("Falling"));
    EXPECT_FALSE(a.IsInState("Bouncing"));
    EXPECT_EQ(a.CurrentStateName(), "Falling");
    EXPECT_EQ(a.NextStateName(), "Bouncing");
    // The trigger is spent when the transition starts, not when it ends, so it cannot fire a
    // second time once Bouncing is reached.
    EXPECT_FALSE(a.IsTriggerSet("Bounce")) << "the transition consumes its trigger";

    Frame();  // the second step of the two-step duration
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_TRUE(a.IsInState("Bouncing"));
    EXPECT_EQ(a.NextStateName(), "");
}

TEST_F(AnimatorTest, TriggerSetDuringATransitionWaitsForItAndFiresAfter) {
    Animator& a = Spawn(BallGraph());
    a.SetTrigger("Bounce");
    Frame();
    // Set halfway through the two-step transition. The next update only finishes that transition,
    // and the one after it is the first that can act on Die.
    a.SetTrigger("Die");
    Frame();
    EXPECT_TRUE(a.IsInState("Bouncing")) << "a running transition is not interrupted";
    EXPECT_TRUE(a.IsTriggerSet("Die"));
    Frame();
    EXPECT_TRUE(a.IsInState("Death"));
    EXPECT_FALSE(a.IsTriggerSet("Die"));
}

TEST_F(AnimatorTest, ExitTimeReturnsOnceTheStateHasPlayedItsLength) {
    Animator& a = Spawn(BallGraph());
    a.SetTrigger("Bounce");
    Frames(2);
    ASSERT_TRUE(a.IsInState("Bouncing"));
    // Bouncing played two steps during the transition; 0.5 s is reached after two more.
    Frames(2);
    EXPECT_TRUE(a.IsInState("Bouncing"));
    // The update before brought the state to 0.5 s but had looked for transitions at 0.375 s. This
    // one looks at 0.5 s and leaves.
    Frame();
    EXPECT_TRUE(a.IsInState("Falling"));
}

// One timing case for a transition gated by both an exit time and a bool. The two step counts
// include the update that Spawn runs.
struct ExitCase {
    const char* name;
    bool loop;
    float exitTime;      // fraction of the 1 s state
    int openAfterSteps;  // the bool that also gates the transition turns true after this many updates
    int switchedAfter;   // updates (of kStep) after which the state has switched
};

class ExitTimeTest : public ::testing::TestWithParam<ExitCase>, protected AnimFixture {};

TEST_P(ExitTimeTest, SwitchesWhenTheExitPointHasPassedAndTheConditionsHold) {
    const ExitCase& c = GetParam();
    AnimatorBuilder b("Exit");
    b.Bool("Open");
    b.State("A", 1, c.loop);
    b.State("B", 1);
    b.Transition("A", "B").IfBool("Open").ExitTime(c.exitTime);
    Animator& a = Spawn(b.Build());
    // Step n checks the state after n updates, then runs update n + 1. With exit time 0.5, update
    // 4 reaches 0.5 s and update 5 switches, so B first shows at step 5. A loop whose bool opens
    // at step 7 has missed that pass and waits for 1.5 s, reached by update 12, so B shows at step
    // 13. Nothing leads out of B, so it holds to the end.
    for (int step = 1; step <= 24; ++step) {
        if (step > c.openAfterSteps) a.SetBool("Open", true);
        EXPECT_EQ(a.IsInState("B"), step > c.switchedAfter) << "after update " << step;
        Frame();
    }
}

// The transition is evaluated before each update advances the state, against the time the state has reached.
INSTANTIATE_TEST_SUITE_P(Cases, ExitTimeTest,
                         ::testing::Values(ExitCase{"OnceStateOpenEarly", false, 0.5f, 0, 4},
                                           ExitCase{"OnceStateOpenLateStillSwitches", false, 0.5f, 6, 7},
                                           ExitCase{"LoopOpenEarlySwitchesAtTheFirstPass", true, 0.5f, 0, 4},
                                           ExitCase{"LoopOpenLateWaitsForTheNextLoop", true, 0.5f, 6, 12},
                                           ExitCase{"LoopExitBeyondOneSwitchesOnceReached", true, 1.5f, 0,
                                                    12}),
                         testing_support::CaseName());

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButItsOwnUnlessAllowed) {
    for (const bool restarts : {false, true}) {
        SCOPED_TRACE(restarts ? "may restart itself" : "may not restart itself");
        // A scene of its own for each round, so the second graph does not start with an animator
        // left over from the first.
        AnimFixture local;
        Animator& a = local.Spawn(BallGraph(restarts));
        a.SetTrigger("Die");
        local.Frame();
        ASSERT_TRUE(a.IsInState("Death"));
        local.Frames(3);
        const float before = a.StateTime();
        a.SetTrigger("Die");
        local.Frame();
        EXPECT_TRUE(a.IsInState("Death"));
        // A restart puts the state time back below what it was; without one the time simply runs
        // on.
        EXPECT_EQ(a.StateTime() < before, restarts);
        EXPECT_EQ(a.IsTriggerSet("Die"), !restarts) << "an unused trigger stays set";
    }
}

TEST_F(AnimatorTest, BoolConditionHoldsWhileTheValueMatches) {
    Animator& a = Spawn(BallGraph());
    a.SetTrigger("Die");
    Frames(3);
    EXPECT_TRUE(a.IsInState("Death"));
    // This transition has no duration and no exit time, so the next update completes it, however
    // far Death has played.
    a.SetBool("Revived", true);
    Frame();
    EXPECT_TRUE(a.IsInState("Falling"));
    EXPECT_TRUE(a.GetBool("Revived")) << "bools are not consumed";
}

TEST_F(AnimatorTest, PlayJumpsAtOnceAndEndsATransition) {
    Animator& a = Spawn(BallGraph());
    a.SetTrigger("Bounce");
    Frame();
    ASSERT_TRUE(a.IsInTransition());
    // Play takes effect inside the call: the checks below hold without another frame, and the
    // half-done transition is dropped.
    a.Play("Death");
    EXPECT_TRUE(a.IsInState("Death"));
    EXPECT_FLOAT_EQ(a.StateTime(), 0);
}

TEST_F(AnimatorTest, SpeedScalesStateTimeAndZeroHoldsIt) {
    Animator& a = Spawn(BallGraph());
    a.SetSpeed(2);
    Frame();
    // One step from Spawn at normal speed plus one frame at double speed makes three steps.
    EXPECT_FLOAT_EQ(a.StateTime(), 3 * kStep);
    a.SetSpeed(0);
    Frames(3);
    EXPECT_FLOAT_EQ(a.StateTime(), 3 * kStep);
}

TEST_F(AnimatorTest, CopiesOfATemplateShareTheGraphAndPlayOnTheirOwn) {
    const auto graph = BallGraph();
    platform::Object& prefab = f.scene.CreateTemplate("BallPrefab");
    // The parameter is set on the template before copying, so both copies should start with
    // Revived true while their later changes stay apart.
    prefab.AddComponent<Animator>(graph).SetBool("Revived", true);
    platform::Object& one = f.scene.Instantiate(prefab, platform::Vec3{});
    platform::Object& two = f.scene.Instantiate(prefab, platform::Vec3{});
    Animator& a = *one.GetComponent<Animator>();
    Animator& b = *two.GetComponent<Animator>();
    Frame();
    // Comparing addresses shows that the graph itself is shared and not duplicated for each copy.
    EXPECT_EQ(a.Controller(), graph.get());
    EXPECT_EQ(b.Controller(), graph.get());
    EXPECT_TRUE(b.GetBool("Revived")) << "a copy carries the template's parameter values";

    a.SetTrigger("Bounce");
    Frame();
    EXPECT_TRUE(a.IsInTransition());
    EXPECT_TRUE(b.IsInState("Falling"));
    EXPECT_FALSE(b.IsTriggerSet("Bounce"));
    EXPECT_FALSE(prefab.GetComponent<Animator>()->IsInTransition()) << "templates do not play";
}

TEST_F(AnimatorTest, InactiveObjectsHoldTheirStateAndDestroyedAnimatorsLeaveTheSystem) {
    Animator& a = Spawn(BallGraph());
    const float before = a.StateTime();
    // Time spent inactive is not made up later: after two frames off and one on, the state has
    // gained one step, not three.
    a.GetObject().SetActive(false);
    Frames(2);
    EXPECT_FLOAT_EQ(a.StateTime(), before);
    a.GetObject().SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(a.StateTime(), before + kStep);

    auto& system = f.scene.System<platform::AnimatorSystem>();
    EXPECT_EQ(system.Count(), 1u);
    f.scene.Destroy(a.GetObject());
    Frame();
    EXPECT_EQ(system.Count(), 0u);
}

// A panel held out of sight by a one-key clip until "Shown"; "Ping" leads nowhere.
std::shared_ptr<const platform::AnimatorController> PanelGraph() {
    AnimatorBuilder b("Panel");
    b.Bool("Shown").Trigger("Ping");
    // A single key gives the same position at any time, so the panel's height tells which state
    // posed it: -10 for Hidden, 5 for Shown.
    b.State("Hidden", 1, true).Clip(platform::AnimationClip().Position("", {{0, {0, -10, 0}}}));
    b.State("Shown", 1, true).Clip(platform::AnimationClip().Position("", {{0, {0, 5, 0}}}));
    b.Transition("Hidden", "Shown").IfBool("Shown");
    return b.Build();
}

// One way of waking a resting animator. The lambdas capture nothing, so they convert to this plain
// function pointer.
struct WakeCase {
    const char* name;
    void (*wake)(Animator&);
    float y;  // where the panel stands a frame later
};

class RestTest : public ::testing::TestWithParam<WakeCase>, protected AnimFixture {};

// At rest the panel's time goes on as it would have, and its pose is not set again: moved away, it stays.
// Whatever wakes it poses it at once where its state holds it, or where the state it leads to does.
TEST_P(RestTest, AWokenAnimatorPosesAtOnceAndItsTimeWentOn) {
    Animator& a = Spawn(PanelGraph());
    Frames(3);
    EXPECT_FLOAT_EQ(a.GetObject().LocalPosition().y, -10);
    EXPECT_FLOAT_EQ(a.StateTime(), 4 * kStep);
    // Height 3 belongs to neither clip, so finding it a frame later means that the animator did
    // not set its pose.
    a.GetObject().SetLocalPosition({0, 3, 0});
    GetParam().wake(a);
    Frame();
    EXPECT_FLOAT_EQ(a.GetObject().LocalPosition().y, GetParam().y);
}

// Only the bool that opens the way to Shown gives 5. The other wakers leave the state at Hidden
// and pose it back at -10, even where the call changes no value, as when Shown is set to the false
// it already had.
INSTANTIATE_TEST_SUITE_P(
    Wakers, RestTest,
    ::testing::Values(WakeCase{"NothingLeavesTheMoveStanding", [](Animator&) {}, 3},
                      WakeCase{"Bool", [](Animator& a) { a.SetBool("Shown", true); }, 5},
                      WakeCase{"TriggerLeadingNowhere", [](Animator& a) { a.SetTrigger("Ping"); }, -10},
                      WakeCase{"ResetTrigger", [](Animator& a) { a.ResetTrigger("Ping"); }, -10},
                      WakeCase{"Play", [](Animator& a) { a.Play("Hidden"); }, -10},
                      WakeCase{"BoolUnchanged", [](Animator& a) { a.SetBool("Shown", false); }, -10},
                      WakeCase{"BackIntoPlay",
                               [](Animator& a) {
                                   // Both switches fall between the same two updates, so no update
                                   // sees the object inactive, yet coming back still counts as
                                   // waking.
                                   a.GetObject().SetActive(false);
                                   a.GetObject().SetActive(true);
                               },
                               -10}),
    testing_support::CaseName{});

// A long level puts its far pieces out of play, or back, by the thousand between two passes: each animator's
// last change counts, and one destroyed meanwhile is simply gone.
TEST_F(AnimatorTest, AnimatorsSwitchedByTheManyBetweenTwoPassesPlayAsTheirLastSwitchSays) {
    enum class Then { Stays, Off, OffAndBack, BackOffAgain, OffAndDestroyed, BackAndDestroyed };
    // The fates are mixed in order, so entries that leave lie between entries that stay. Two Stays
    // and two OffAndBack make four animators playing at the end.
    const std::vector<Then> fates = {Then::Off,          Then::Stays,
                                     Then::OffAndBack,   Then::Off,
                                     Then::BackOffAgain, Then::OffAndDestroyed,
                                     Then::Stays,        Then::BackAndDestroyed,
                                     Then::OffAndBack,   Then::Off};
    std::vector<Animator*> animators;
    for (std::size_t i = 0; i < fates.size(); ++i) {
        platform::Object& o = f.scene.CreateObject("Actor" + std::to_string(i));
        animators.push_back(&o.AddComponent<Animator>(BallGraph()));
    }
    Frame();
    std::vector<float> before;
    for (Animator* a : animators) before.push_back(a->StateTime());
    // Everything that goes off does so in this first sweep, and the second brings some back, so
    // the changes to one animator are separated by changes to others.
    for (std::size_t i = 0; i < fates.size(); ++i)
        if (fates[i] != Then::Stays) animators[i]->GetObject().SetActive(false);
    for (std::size_t i = 0; i < fates.size(); ++i) {
        platform::Object& o = animators[i]->GetObject();
        if (fates[i] == Then::OffAndBack || fates[i] == Then::BackOffAgain ||
            fates[i] == Then::BackAndDestroyed)
            o.SetActive(true);
        if (fates[i] == Then::BackOffAgain) o.SetActive(false);
        if (fates[i] == Then::OffAndDestroyed || fates[i] == Then::BackAndDestroyed) f.scene.Destroy(o);
    }
    Frame();
    std::size_t playing = 0;
    for (std::size_t i = 0; i < fates.size(); ++i) {
        SCOPED_TRACE(i);
        // These objects were destroyed before the frame, so their stored pointers must not be
        // followed.
        if (fates[i] == Then::OffAndDestroyed || fates[i] == Then::BackAndDestroyed) continue;
        const bool plays = fates[i] == Then::Stays || fates[i] == Then::OffAndBack;
        EXPECT_FLOAT_EQ(animators[i]->StateTime(), before[i] + (plays ? kStep : 0));
        playing += plays ? 1 : 0;
    }
    // The system counts only animators in play: those switched off are left out just like those
    // destroyed.
    EXPECT_EQ(f.scene.System<platform::AnimatorSystem>().Count(), playing);
}

TEST_F(AnimatorTest, UnknownNamesWarnWithTheObjectAndChangeNothing) {
    Animator& a = Spawn(BallGraph());
    // Created after Spawn, so it holds only the warnings of the four calls below, one for each. A
    // name of the wrong kind is refused like an unknown one.
    WarningLog log;
    a.SetBool("Bounce", true);  // a trigger, not a bool
    a.SetTrigger("Jump");
    a.Play("Flying");
    EXPECT_FALSE(a.GetBool("Nothing"));
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_TRUE(log.Contains("'Actor': no bool parameter \"Bounce\""));
    EXPECT_TRUE(log.Contains("'Actor': no state \"Flying\""));
    EXPECT_TRUE(a.IsInState("Falling"));
    EXPECT_FALSE(a.IsTriggerSet("Bounce"));
}

TEST_F(AnimatorTest, GraphMistakesAreReportedAndLeftOut) {
    // Listening starts before the builder is used, so a warning is caught whether it comes from a
    // declaration or from Build.
    WarningLog log;
    AnimatorBuilder b("Broken");
    // Eight mistakes follow, one warning for each: a repeated trigger, a zero length, a repeated
    // state, an event past its state's end, a missing target, an unknown trigger, a transition
    // with neither condition nor exit time, and an unknown default state.
    b.Trigger("Go").Trigger("Go");
    b.State("A", 0);
    b.State("A", 1);
    b.State("B", 1).Event(2, "Late");
    b.Transition("A", "Missing").IfTrigger("Go");
    b.Transition("A", "B").IfTrigger("Gone");
    b.Transition("A", "B");
    b.DefaultState("Nowhere");
    const auto graph = b.Build();
    EXPECT_EQ(log.lines.size(), 8u);
    for (const auto& line : log.lines)
        EXPECT_NE(line.find("controller \"Broken\""), std::string::npos) << line;
    ASSERT_EQ(graph->States().size(), 2u);
    EXPECT_FLOAT_EQ(graph->States()[0].length, 1);
    // The event asked for 2 s in a state of 1 s and is kept at the state's end.
    EXPECT_FLOAT_EQ(graph->States()[1].events[0].time, 1);
    EXPECT_TRUE(graph->TransitionsFrom(0).empty());
    // With the named default unknown, the first state serves instead.
    EXPECT_EQ(graph->DefaultState(), 0);
    EXPECT_EQ(graph->Parameters().size(), 1u);
}

}  // namespace
