/*
 * Checks what the services share: Reset discards work still waiting for a frame, and the clock is
 * the sum of the frame steps.
 */
#include <gtest/gtest.h>

#include "services_fixture.h"

namespace {

using platform::Services;

class ServicesResetTest : public testing_support::ServicesTest {};

TEST_F(ServicesResetTest, ResetDropsEverythingPending) {
    int answers = 0;
    Services::Tuning().Initialize("p", {});
    Services::Tuning().AskQuestions(
        {{"HowHard", {{"easy", {}}}, platform::AnswerType::AlwaysNew, [&](const platform::TuningAnswer&) {
              ++answers;
          }}});
    Services::Ads().Initialize("4012345", false);
    // Half a second answers the question but leaves the one-second ad load unfinished, so Reset
    // meets a pending load as well as the second question asked below.
    Frames(30);
    EXPECT_EQ(answers, 1);
    Services::Tuning().AskQuestions(
        {{"HowHard", {{"easy", {}}}, platform::AnswerType::AlwaysNew, [&](const platform::TuningAnswer&) {
              ++answers;
          }}});
    Services::Reset();
    EXPECT_EQ(Services::Time(), 0);
    // Two seconds would be enough for both the dropped answer and the dropped load to arrive.
    Frames(120);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(Services::Ads().IsReady("SecondChance")) << "a fresh ad service is not initialised";
}

TEST_F(ServicesResetTest, TheClockAddsUpTheFrames) {
    Frames(90);
    EXPECT_NEAR(Services::Time(), 1.5, 1e-5);
}

}  // namespace
