/*
 * Checks the order in which an animator calls state hooks and sends timed events, and that both
 * stay correct when objects are copied, created or destroyed. Hooks and components append lines to
 * one shared journal, which each test compares as a whole, so a missing, extra or misplaced call
 * fails it. Spawn already runs the first update, so tests that use it find the start state entered
 * and updated once. Tests that add the animator themselves see nothing until their first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim_fixture.h"
#include "platform/anim/animator_system.h"
#include "platform/core/scene.h"

namespace {

using anim_testing::AnimFixture;
using anim_testing::kStep;
using platform::Animator;
using platform::AnimatorBuilder;
using Journal = std::vector<std::string>;

// Points at the running test's list from SetUp to TearDown. The writers below use it without a
// null check, so no animated scene may run outside that span.
Journal* journal = nullptr;

// Notes each call with the animated object's name and its own count of updates, so copies show up as
// separate.
class RecordingHook : public platform::StateHookOf<RecordingHook> {
public:
    explicit RecordingHook(std::string state) : state_(std::move(state)) {}
    void OnStateEnter(Animator& a, float /*dt*/) override { Note(a, "enter"); }
    void OnStateUpdate(Animator& a, float /*dt*/) override {
        Note(a, "update " + std::to_string(++updates_));
    }
    void OnStateExit(Animator& a, float /*dt*/) override { Note(a, "exit"); }

private:
    // The name is read at the time of the call, not when the hook is made, so an object renamed
    // after it was instantiated appears under its new name.
    void Note(const Animator& a, const std::string& what) {
        journal->push_back(a.GetObject().Name() + " " + state_ + " " + what);
    }
    std::string state_;
    int updates_ = 0;
};

// Receives animation events as actions.
class ActionRecorder : public platform::ComponentOf<ActionRecorder> {
public:
    const char* TypeName() const override { return "ActionRecorder"; }
    void OnAction(std::string_view name) override { journal->push_back(std::string(name)); }
};

// Blows itself up on its fuse's event and leaves animated debris behind.
class Bomb : public platform::ComponentOf<Bomb> {
public:
    const char* TypeName() const override { return "Bomb"; }
    void OnAction(std::string_view name) override {
        if (name != "Explode") return;
        journal->push_back("boom");
        // The position is read and the debris made before the bomb is given up, so nothing here
        // touches the bomb after Destroy.
        GetScene().Instantiate(*debris, GetObject().Position());
        GetScene().Destroy(GetObject());
    }
    // Not owned. It must be set before the event arrives, and the template must still exist then.
    platform::Object* debris = nullptr;
};

// Idle loops for 1 s and moves to Jump on the trigger, with a blend of two frames. During the
// blend both states are updated, which lets the tests see how their hooks interleave.
std::shared_ptr<const platform::AnimatorController> HookedGraph() {
    AnimatorBuilder b("Hooked");
    b.Trigger("Go");
    b.State("Idle", 1, true).Hook<RecordingHook>("Idle");
    b.State("Jump", 1).Hook<RecordingHook>("Jump");
    b.Transition("Idle", "Jump").IfTrigger("Go").Duration(2 * kStep);
    return b.Build();
}

class HooksEventsTest : public ::testing::Test, protected AnimFixture {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override {
        // The scene goes while the journal is still set, so a hook called on the way out has
        // somewhere to write. Leaving this to the destructors would be too late: calls is
        // destroyed before the base class that holds the scene.
        f.scene.Unload();
        journal = nullptr;
    }
    Journal calls;
};

TEST_F(HooksEventsTest, HooksGetEnterThenUpdatesThenExitAcrossATransition) {
    Animator& a = Spawn(HookedGraph());
    EXPECT_EQ(calls, (Journal{"Actor Idle enter", "Actor Idle update 1"}));
    calls.clear();

    a.SetTrigger("Go");
    // The two-frame blend takes the first two of these frames, and the third shows Jump running
    // alone. Idle is still updated in the frame that completes the blend, just before its exit.
    Frames(3);
    EXPECT_EQ(calls,
              (Journal{"Actor Jump enter", "Actor Idle update 2", "Actor Jump update 1",  // transition starts
                       "Actor Idle update 3", "Actor Jump update 2", "Actor Idle exit",   // and completes
                       "Actor Jump update 3"}));
}

TEST_F(HooksEventsTest, PlayExitsTheOldStateAndEntersTheNewAtOnce) {
    Animator& a = Spawn(HookedGraph());
    calls.clear();
    // No frame runs after this call, so both lines must come from Play itself, and neither state
    // gets an update.
    a.Play("Jump");
    EXPECT_EQ(calls, (Journal{"Actor Idle exit", "Actor Jump enter"}));
}

TEST_F(HooksEventsTest, EveryAnimatorHasItsOwnHookCopies) {
    const auto graph = HookedGraph();
    platform::Object& prefab = f.scene.CreateTemplate("Prefab");
    prefab.AddComponent<Animator>(graph);
    f.scene.Instantiate(prefab, platform::Vec3{}).SetName("One");
    f.scene.Instantiate(prefab, platform::Vec3{}).SetName("Two");
    // Each copy counts its own updates. With a shared hook the second object would begin at update
    // 2 instead of 1.
    Frames(2);
    EXPECT_EQ(calls, (Journal{"One Idle enter", "One Idle update 1", "Two Idle enter", "Two Idle update 1",
                              "One Idle update 2", "Two Idle update 2"}));
}

TEST_F(HooksEventsTest, EventsSendTheirActionWhenTheStatePassesThem) {
    AnimatorBuilder b("Events");
    b.Trigger("Once");
    b.State("Loop", 1, true).Event(0, "start").Event(0.5f, "half");
    b.State("Short", 0.5f).Event(0.5f, "end");
    b.Transition("Loop", "Short").IfTrigger("Once");
    Animator& a = Spawn(b.Build());
    a.GetObject().AddComponent<ActionRecorder>();
    EXPECT_TRUE(calls.empty()) << "the first update sent 'start' before the recorder existed";
    Frames(8);  // up to 1.125 s: half at 0.5, start again at 1.0
    EXPECT_EQ(calls, (Journal{"half", "start"}));

    calls.clear();
    a.SetTrigger("Once");
    // Twenty frames are 2.5 s, five times the length of Short, so an event sent again on each pass
    // would show up. Loop is left at about 1.125 s, before its next \"half\" is due at 1.5 s.
    Frames(20);
    EXPECT_EQ(calls, (Journal{"end"})) << "a state that does not loop sends its events once";
}

TEST_F(HooksEventsTest, AnEventMayDestroyItsObjectAndCreateAnimatedObjects) {
    AnimatorBuilder fuse("Fuse");
    // The spark, a part of the bomb, goes with it: the clip has nothing left to pose, and says nothing.
    fuse.State("Burning", 2 * kStep)
        .Clip(platform::AnimationClip().Scale("Spark", {{0, {1, 1, 1}}, {2 * kStep, {2, 2, 1}}}))
        .Event(2 * kStep, "Explode");
    AnimatorBuilder glow("Glow");
    glow.State("Glowing", 1, true).Hook<RecordingHook>("Glowing");

    platform::Object& debris = f.scene.CreateTemplate("Debris");
    debris.AddComponent<Animator>(glow.Build());
    platform::Object& bomb = f.scene.CreateObject("Bomb");
    bomb.AddComponent<Bomb>().debris = &debris;
    bomb.AddComponent<Animator>(fuse.Build());
    f.scene.CreateObject("Spark", &bomb);
    const anim_testing::WarningLog warnings;

    Frames(3);  // the event lies at the end of the state: the third update passes it
    EXPECT_EQ(calls, (Journal{"boom"}));
    EXPECT_EQ(f.scene.Find("Bomb"), nullptr);
    // The debris was made in the middle of an update and is first animated in the next frame,
    // which is why the journal held only \"boom\" until now.
    Frame();
    EXPECT_EQ(calls, (Journal{"boom", "Debris Glowing enter", "Debris Glowing update 1"}));
    // Only the debris copy counts: the bomb's animator is gone, and the one on the template is not
    // included.
    EXPECT_EQ(f.scene.System<platform::AnimatorSystem>().Count(), 1u);
    EXPECT_TRUE(warnings.lines.empty()) << warnings.lines.front();
}

}  // namespace
