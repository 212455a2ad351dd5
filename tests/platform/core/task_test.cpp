/*
 * Follows a coroutine task through its waits by logging the frame number each time it runs. The
 * scene owns a started task and resumes it from its frames, so a task must stop when its
 * component's object or the whole scene goes away. The size of the log tells how far the coroutine
 * got.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "support/scene_fixture.h"

namespace {

using platform::Task;
using testing_support::SceneFixture;

// Logs the frame at which each wait ends.
class Waiter : public platform::ComponentOf<Waiter> {
public:
    const char* TypeName() const override { return "Waiter"; }
    // Leaves one entry before the first wait, one after it and one a frame later. The coroutine
    // keeps a copy of seconds but only a pointer to this component, so it must not be resumed once
    // the component is gone.
    Task WaitThen(double seconds) {
        log->push_back(GetScene().Clock().frame);
        co_await platform::WaitSeconds{seconds};
        log->push_back(GetScene().Clock().frame);
        co_await platform::NextFrame{};
        log->push_back(GetScene().Clock().frame);
    }
    // Shared, so that a test can hold the log and read it after the waiter has been destroyed.
    std::shared_ptr<std::vector<std::int64_t>> log = std::make_shared<std::vector<std::int64_t>>();
};

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.Build([this](platform::Scene& s) { waiter = &s.CreateObject("w").AddComponent<Waiter>(); });
    }
    SceneFixture f;
    Waiter* waiter = nullptr;
};

TEST_F(TaskTest, RunsAtOnceThenWaitsGameSeconds) {
    f.scene.StartTask(*waiter, waiter->WaitThen(0.5));
    auto log = waiter->log;
    ASSERT_EQ(log->size(), 1u) << "runs up to its first wait at once";
    f.Frames(29);
    EXPECT_EQ(log->size(), 1u);
    f.Frames(1);
    ASSERT_EQ(log->size(), 2u);
    // Half a second at 60 frames a second is 30 frames.
    EXPECT_EQ((*log)[1] - (*log)[0], 30);
    f.Frames(1);
    EXPECT_EQ(log->size(), 3u);
    EXPECT_EQ(f.scene.TaskCount(), 0u);
}

TEST_F(TaskTest, ZeroSecondsMeansTheNextFrame) {
    f.scene.StartTask(*waiter, waiter->WaitThen(0));
    auto log = waiter->log;
    f.Frame();
    ASSERT_EQ(log->size(), 2u);
    // A wait of zero still gives up the current frame and does not run straight on.
    EXPECT_EQ((*log)[1] - (*log)[0], 1);
}

TEST_F(TaskTest, EndsWithItsOwner) {
    f.scene.StartTask(*waiter, waiter->WaitThen(0.1));
    auto log = waiter->log;
    f.scene.Destroy(waiter->GetObject());
    // The wait of 0.1 s would end after about 6 frames, so 20 would show a task that outlived its
    // owner.
    f.Frames(20);
    EXPECT_EQ(log->size(), 1u);
    EXPECT_EQ(f.scene.TaskCount(), 0u);
}

TEST_F(TaskTest, EndsWithItsScene) {
    auto log = waiter->log;
    {
        platform::Scene other("other");
        auto& w = other.CreateObject("w").AddComponent<Waiter>();
        // Both scenes' waiters write to one log, which stays readable after the inner scene ends.
        w.log = log;
        other.StartTask(w, w.WaitThen(0.1));
    }
    EXPECT_EQ(log->size(), 1u) << "the scene's end destroys the task without resuming it";
}

}  // namespace
