/*
 * Runs small scenes and compares the exact order of lifecycle calls, which Recorder components
 * write as lines into a shared journal. The fixture points the journal at its own list before each
 * test and unloads the scene before taking it away, because destruction writes lines too. Much of
 * what is checked is delay: creation waits for the build to finish, start for the next frame,
 * components added in a frame call for the frame after, and destruction for the end of the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "support/scene_fixture.h"

namespace {

using platform::Object;
using platform::Ref;
using testing_support::SceneFixture;

// Set only between SetUp and TearDown. Note writes through it without a check, so no Recorder may
// receive a call outside that span.
std::vector<std::string>* journal = nullptr;

// Writes every lifecycle call into the journal, tagged with its label.
class Recorder : public platform::ComponentOf<Recorder> {
public:
    const char* TypeName() const override { return "Recorder"; }
    void OnCreate() override { Note("created"); }
    void OnStart() override { Note("started"); }
    void OnEnable() override { Note("enabled"); }
    void OnDisable() override { Note("disabled"); }
    void OnUpdate() override {
        Note("frame");
        // Counts down to zero, so the objects are made once. The new recorders have a spawn of 0
        // and make no more of their own.
        for (; spawn > 0; --spawn) GetScene().CreateObject("spawned").AddComponent<Recorder>().label = "new";
        // The exchange clears the request before acting on it, so it takes effect in one frame
        // only.
        if (Object* o = std::exchange(flip, nullptr)) o->SetActive(!o->ActiveSelf());
        // Objects are looked up by name, here the index as text. Those switched off must be found
        // too, since some cases switch them back on, and an index without an object would
        // dereference null.
        for (const auto& [index, active] : std::exchange(switches, {}))
            GetScene().Find(std::to_string(index))->SetActive(active);
    }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnDestroy() override { Note("destroyed"); }
    void OnAction(std::string_view name) override { Note(std::string("action ") + std::string(name)); }

    std::string label = "r";
    int spawn = 0;                               // objects with a recorder to create in the next frame call
    Object* flip = nullptr;                      // an object to switch on or off in the next frame call
    std::vector<std::pair<int, bool>> switches;  // objects by name to switch in the next frame call, in turn

private:
    void Note(const std::string& what) { journal->push_back(label + " " + what); }
};

// A second type with a frame call only.
class Echo : public platform::ComponentOf<Echo> {
public:
    const char* TypeName() const override { return "Echo"; }
    void OnUpdate() override { journal->push_back("echo frame"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override {
        // Unloading here lets the last OnDestroy calls reach the list; after the next line they
        // would write through null.
        f.scene.Unload();
        journal = nullptr;
    }
    std::vector<std::string> calls;
    SceneFixture f;
};

TEST_F(LifecycleTest, CreatedThenStartedBeforeTheFirstFixedStepAndFrame) {
    f.Build([](platform::Scene& s) { s.CreateObject("a").AddComponent<Recorder>(); });
    // Both calls have been made by the time Build returns, without any frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"r created", "r enabled"}));
    f.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"r created", "r enabled", "r started", "r fixed", "r frame"}));
}

TEST_F(LifecycleTest, ReferencesSetWhileBuildingAreThereWhenCreated) {
    // Builders set fields after AddComponent; creation must wait for the whole scene.
    f.Build([](platform::Scene& s) {
        auto& r = s.CreateObject("a").AddComponent<Recorder>();
        r.label = "late";
    });
    // The label was set after AddComponent returned. Had OnCreate run inside AddComponent, the
    // entry would read "r created".
    EXPECT_EQ(calls.front(), "late created");
}

TEST_F(LifecycleTest, InactiveObjectsGetNoCallsAndStartWaitsForActivation) {
    Object* a = nullptr;
    f.Build([&](platform::Scene& s) {
        Object& parent = s.CreateObject("parent");
        a = &s.CreateObject("child", &parent);
        a->AddComponent<Recorder>();
        // Switched off while still building, before creation runs, so the child's component is not
        // even created.
        parent.SetActive(false);
    });
    f.Frames(3);
    EXPECT_TRUE(calls.empty());
    a->Parent()->SetActive(true);
    // Creation and enabling happen inside SetActive itself; only the start waits for a frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"r created", "r enabled"}));
    f.Frame();
    EXPECT_EQ(calls.at(2), "r started");
    a->SetActive(false);
    calls.clear();
    f.Frame();
    EXPECT_TRUE(calls.empty() || calls == (std::vector<std::string>{}));
}

TEST_F(LifecycleTest, FrameCallsGoTypeByTypeAndComponentsAddedDuringACallWait) {
    f.Build([](platform::Scene& s) {
        auto& a = s.CreateObject("a").AddComponent<Recorder>();
        a.label = "a";
        a.spawn = 40;  // enough to move the list of recorders while it is being walked
        s.CreateObject("b").AddComponent<Echo>();
        s.CreateObject("c").AddComponent<Recorder>().label = "c";
    });
    // Picks out the frame calls and empties the journal, so each use covers just what happened
    // since the one before.
    const auto frameCalls = [&] {
        std::vector<std::string> frames;
        for (const auto& c : calls)
            if (c.ends_with(" frame")) frames.push_back(c);
        calls.clear();
        return frames;
    };
    calls.clear();
    f.Frame();
    // The object with the Echo was made between the two recorders, yet it is called after both:
    // the walk goes by type first, then by creation.
    EXPECT_EQ(frameCalls(), (std::vector<std::string>{"a frame", "c frame", "echo frame"}));
    f.Frame();
    const auto second = frameCalls();
    // a, c, the 40 new recorders and the echo make 43. The echo stays last although the new
    // recorders were created after it.
    ASSERT_EQ(second.size(), 43u) << "the 40 new recorders started and joined";
    EXPECT_EQ(second.back(), "echo frame");
}

// Objects out of play leave the frame calls; back in play they are called in their creation order again,
// also when a frame call of another switched them.
TEST_F(LifecycleTest, ObjectsBackInPlayKeepTheirPlaceInTheFrameCalls) {
    std::vector<Recorder*> r;
    f.Build([&](platform::Scene& s) {
        for (const char* label : {"a", "b", "c", "d"}) {
            r.push_back(&s.CreateObject(label).AddComponent<Recorder>());
            r.back()->label = label;
        }
    });
    // Clears the journal first and runs the frame itself, so lines written by switching objects
    // between frames are dropped.
    const auto frameCalls = [&] {
        calls.clear();
        f.Frame();
        std::vector<std::string> frames;
        for (const auto& c : calls)
            if (c.ends_with(" frame")) frames.push_back(c);
        return frames;
    };
    using Calls = std::vector<std::string>;
    frameCalls();
    r[1]->GetObject().SetActive(false);
    r[2]->GetObject().SetActive(false);
    EXPECT_EQ(frameCalls(), (Calls{"a frame", "d frame"}));
    // Switched back on in reverse, c before b, so the expected order can only come from creation
    // and not from activation.
    r[2]->GetObject().SetActive(true);
    r[1]->GetObject().SetActive(true);
    EXPECT_EQ(frameCalls(), (Calls{"a frame", "b frame", "c frame", "d frame"}));

    // a is called before c, so c loses its call in the same frame.
    r[0]->flip = &r[2]->GetObject();
    EXPECT_EQ(frameCalls(), (Calls{"a frame", "b frame", "d frame"})) << "switched off before its turn";
    // d is called after c's place has passed, so c is back only in the next frame.
    r[3]->flip = &r[2]->GetObject();
    EXPECT_EQ(frameCalls(), (Calls{"a frame", "b frame", "d frame"})) << "switched on after its turn";
    EXPECT_EQ(frameCalls(), (Calls{"a frame", "b frame", "c frame", "d frame"}));
}

// A frame call that switches objects by the thousand (a long level's far pieces) has its changes applied
// together at the run's end: each object's last switch counts, and the calls keep their creation order.
TEST_F(LifecycleTest, ManyObjectsSwitchedInOneFrameCallKeepTheirPlaceAndTheirLastSwitch) {
    using Switches = std::vector<std::pair<int, bool>>;  // object index, active
    // Each case lists the objects already off, the switches made in one frame call and the indexes
    // called in the frame after. In "on then off again", 2 and 5 start off; 5 goes on, 2 goes on,
    // 5 goes off, which leaves everything but 5.
    const struct {
        const char* name;
        std::vector<int> offBefore;  // switched off in an earlier frame
        Switches switches;
        std::vector<int> called;
    } cases[] = {
        {"most off", {}, {{1, false}, {2, false}, {4, false}, {5, false}, {3, false}}, {0, 6, 7}},
        {"off then on again", {}, {{3, false}, {2, false}, {3, true}}, {0, 1, 3, 4, 5, 6, 7}},
        {"on then off again", {2, 5}, {{5, true}, {2, true}, {5, false}}, {0, 1, 2, 3, 4, 6, 7}},
        {"back on among others going off",
         {6, 1},
         {{7, false}, {6, true}, {1, true}, {4, false}},
         {0, 1, 2, 3, 5, 6}},
        {"switched to and fro",
         {},
         {{4, false}, {4, true}, {4, false}, {4, true}, {4, false}},
         {0, 1, 2, 3, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so no switches carry over from the one before.
        SceneFixture scene;
        std::vector<Object*> objects;
        scene.Build([&](platform::Scene& s) {
            for (int i = 0; i < 8; ++i) {
                objects.push_back(&s.CreateObject(std::to_string(i)));
                objects.back()->AddComponent<Recorder>().label = std::to_string(i);
            }
        });
        for (int i : c.offBefore) objects[i]->SetActive(false);
        // Object 0 does the switching, so no case switches object 0 itself.
        objects[0]->GetComponent<Recorder>()->switches = c.switches;
        scene.Frame();
        // The frame that made the switches is thrown away; the next one shows the order once they
        // have been applied.
        calls.clear();
        scene.Frame();
        std::vector<std::string> expected;
        for (int i : c.called) expected.push_back(std::to_string(i) + " frame");
        std::vector<std::string> frames;
        for (const auto& call : calls)
            if (call.ends_with(" frame")) frames.push_back(call);
        EXPECT_EQ(frames, expected);
    }
}

TEST_F(LifecycleTest, DeactivationCallsDisableOnce) {
    Object* a = nullptr;
    f.Build([&](platform::Scene& s) {
        a = &s.CreateObject("a");
        a->AddComponent<Recorder>();
    });
    f.Frame();
    calls.clear();
    a->SetActive(false);
    a->SetActive(false);
    f.Frame();
    // The second switch changes nothing and adds no line, and neither does the frame that follows.
    EXPECT_EQ(calls, (std::vector<std::string>{"r disabled"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameWithTheChildren) {
    Object *parent = nullptr, *child = nullptr;
    f.Build([&](platform::Scene& s) {
        parent = &s.CreateObject("parent");
        parent->AddComponent<Recorder>().label = "p";
        child = &s.CreateObject("child", parent);
        child->AddComponent<Recorder>().label = "c";
    });
    f.Frame();
    Ref<Object> parentRef = parent, childRef = child;
    calls.clear();
    f.scene.Destroy(*parent);
    ASSERT_TRUE(parentRef) << "still there until the frame ends";
    f.scene.EndOfFrame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // Destruction goes from the bottom up, so a parent is still there while its child's OnDestroy
    // runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"c destroyed", "p destroyed"}));
    EXPECT_EQ(f.scene.Find("parent"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForItsTime) {
    Object* a = nullptr;
    f.Build([&](platform::Scene& s) { a = &s.CreateObject("a"); });
    Ref<Object> ref = a;
    f.scene.Destroy(*a, 0.5f);
    f.Frames(29);
    EXPECT_TRUE(ref) << "29 frames are less than 0.5 s";
    // With frames of a sixtieth of a second, the thirtieth reaches the delay: 30 / 60 = 0.5.
    f.Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ComponentRefsGoEmptyWithTheirComponent) {
    Object* a = nullptr;
    Recorder* r = nullptr;
    f.Build([&](platform::Scene& s) {
        a = &s.CreateObject("a");
        r = &a->AddComponent<Recorder>();
    });
    Ref<Recorder> ref = r;
    EXPECT_EQ(ref.Get(), r);
    // The component is gone after the next frame, so from then on only the Ref may be asked about
    // it, not the raw pointer r.
    a->RemoveComponent(*r);
    f.Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, ActionsReachEveryComponentOfTheObject) {
    Object* a = nullptr;
    f.Build([&](platform::Scene& s) {
        a = &s.CreateObject("a");
        a->AddComponent<Recorder>().label = "one";
        a->AddComponent<Recorder>().label = "two";
    });
    calls.clear();
    a->SendAction("Bounce");
    // Components of one object get the action in the order they were added.
    EXPECT_EQ(calls, (std::vector<std::string>{"one action Bounce", "two action Bounce"}));
}

TEST_F(LifecycleTest, UnloadDestroysEverything) {
    f.Build([](platform::Scene& s) {
        s.CreateObject("a").AddComponent<Recorder>();
        s.CreateTemplate("t").AddComponent<Recorder>().label = "template";
    });
    // Drops the lines from creation, so only what Unload causes is compared.
    calls.clear();
    f.scene.Unload();
    EXPECT_EQ(calls, (std::vector<std::string>{"r destroyed"}))
        << "templates were never created, so never destroyed";
    EXPECT_TRUE(f.scene.Objects().empty());
}

}  // namespace
