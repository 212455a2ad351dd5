/*
 * Exercises a queue of jobs shared by the whole process: Add puts a job at the back, and Work runs
 * jobs from the front until its budget in seconds is used up, returning true while some remain.
 */
#include "platform/core/backlog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

namespace backlog = platform::backlog;

class BacklogTest : public ::testing::Test {
protected:
    // Other tests leave jobs behind (every sprite and sound registered queues one).
    void SetUp() override { backlog::Work(60); }
    std::string done;
};

TEST_F(BacklogTest, RunsOldestFirstAndWhatAJobQueuesInTheSameTurn) {
    backlog::Add([this] { done += 'a'; });
    backlog::Add([this] {
        done += 'b';
        backlog::Add([this] { done += 'd'; });
    });
    backlog::Add([this] { done += 'c'; });
    EXPECT_FALSE(backlog::Work(60));
    // "d" was queued while "b" ran, when "c" was already waiting, so it comes last.
    EXPECT_EQ(done, "abcd");
}

TEST_F(BacklogTest, StopsWhenTheTimeIsSpentAndKeepsTheRestForLater) {
    for (char c : std::string("xyz"))
        backlog::Add([this, c] {
            done += c;
            // One job outlasts the 5 ms budget below four times over.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        });
    EXPECT_TRUE(backlog::Work(0.005));
    EXPECT_EQ(done, "x") << "the job running when the time runs out finishes; no other starts";
    EXPECT_TRUE(backlog::Work(0));
    EXPECT_EQ(done, "x") << "no time, no work";
    EXPECT_FALSE(backlog::Work(60));
    EXPECT_EQ(done, "xyz");
}

}  // namespace
