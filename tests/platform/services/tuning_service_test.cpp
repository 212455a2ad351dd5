/*
 * Checks how the tuning service picks one of a question's alternatives and when it delivers the
 * answer. The tuning.policy setting decides the choice, tuning.latencyMs delays it, and Initialize
 * sets whether the service is on and how long an ask may take. Answers come through the callback
 * on a later frame, and the fixture gathers them in answers in the order they arrive. An answer
 * without a value is still delivered, so a caller can count on one callback per question.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "services_fixture.h"
#include "support/case_name.h"

namespace {

using platform::AnswerType;
using platform::Services;
using platform::TuningAnswer;
using platform::TuningQuestion;

class TuningTest : public testing_support::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The service is switched on with a time-out of 2 s, which is the 120 frames that the
        // offline and latency cases wait for.
        Services::Tuning().Initialize("5b7a2f0e-3c1d-4e8a-9f61-2d4c8b1e7a90", {true, 2.0});
    }

    // "HowHard" with the three profiles; every answer lands in answers.
    TuningQuestion HowHard(AnswerType type = AnswerType::AlwaysNew) {
        return TuningQuestion{"HowHard",
                              {{"easy", {{"level_steps_scaler", 0.55}}},
                               {"medium", {{"level_steps_scaler", 0.65}}},
                               {"hard", {{"level_steps_scaler", 0.85}}}},
                              type,
                              [this](const TuningAnswer& a) { answers.push_back(a); }};
    }
    void Ask(AnswerType type = AnswerType::AlwaysNew) { Services::Tuning().AskQuestions({HowHard(type)}); }

    std::vector<TuningAnswer> answers;
};

// A policy, the value it should give and the frame on which the answer is due.
struct PolicyCase {
    const char* policy;
    std::optional<std::string> value;  // nullopt: no value; "*": any of the three
    int framesUntilAnswer;
};

class TuningPolicyTest : public TuningTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(TuningPolicyTest, AnswersOnceOnALaterFrame) {
    const PolicyCase& c = GetParam();
    Set("tuning.policy", c.policy);
    Ask();
    EXPECT_TRUE(answers.empty()) << "never inside the ask";
    // For an answer due on frame 1 this steps no frames. The two steps that follow leave one frame
    // of slack, so that 120 additions of 1/60 s may fall just short of 2 s.
    Frames(c.framesUntilAnswer - 1);
    EXPECT_TRUE(answers.empty()) << "not before its time";
    Frames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Question(), "HowHard");
    // An optional without a value never equals the star, so the cases that expect none go to the
    // plain comparison below.
    if (c.value == "*") {
        ASSERT_TRUE(answers[0].Value().has_value());
        EXPECT_TRUE(*answers[0].Value() == "easy" || *answers[0].Value() == "medium" ||
                    *answers[0].Value() == "hard");
    } else {
        EXPECT_EQ(answers[0].Value(), c.value);
    }
    Frames(300);
    EXPECT_EQ(answers.size(), 1u) << "exactly one answer per ask";
}

INSTANTIATE_TEST_SUITE_P(Policies, TuningPolicyTest,
                         ::testing::Values(PolicyCase{"random", "*", 1}, PolicyCase{"easy", "easy", 1},
                                           PolicyCase{"medium", "medium", 1}, PolicyCase{"hard", "hard", 1},
                                           PolicyCase{"none", std::nullopt, 1},
                                           PolicyCase{"offline", std::nullopt, 120}),
                         [](const auto& info) { return std::string(info.param.policy); });

TEST_F(TuningTest, RandomIsUniformAndFollowsTheSeed) {
    // Seeds the generator, asks 300 times before a single frame delivers the lot, and returns the
    // values in order.
    auto draw = [this](std::uint64_t seed) {
        platform::Random::Seed(seed);
        answers.clear();
        for (int i = 0; i < 300; ++i) Ask();
        Frames();
        std::vector<std::string> values;
        for (const auto& a : answers) values.push_back(*a.Value());
        return values;
    };
    const auto first = draw(7);
    std::map<std::string, int> counts;
    for (const auto& v : first) ++counts[v];
    // An even split gives about 100 of each with a standard deviation near 8, so 70 is a loose
    // lower bound. The fixed seed makes the result the same on each run.
    for (const char* name : {"easy", "medium", "hard"}) EXPECT_GT(counts[name], 70) << name;
    EXPECT_EQ(draw(7), first);
}

// A latency in milliseconds, the frame on which the answer is due and whether it still carries a
// value.
struct LatencyCase {
    const char* name;
    const char* latencyMs;
    int frames;  // until the answer
    bool hasValue;
};

class TuningLatencyTest : public TuningTest, public ::testing::WithParamInterface<LatencyCase> {};

TEST_P(TuningLatencyTest, DelaysTheAnswerUpToTheTimeOut) {
    Set("tuning.policy", "hard");
    Set("tuning.latencyMs", GetParam().latencyMs);
    Ask();
    Frames(GetParam().frames - 1);
    EXPECT_TRUE(answers.empty());
    Frames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Value().has_value(), GetParam().hasValue);
}

// 250 ms is 15 frames. A latency equal to the time-out still brings its value, while 5000 ms is
// cut off at 120 frames and answered without one.
INSTANTIATE_TEST_SUITE_P(Latencies, TuningLatencyTest,
                         ::testing::Values(LatencyCase{"QuarterSecond", "250", 15, true},
                                           LatencyCase{"AtTheTimeOut", "2000", 120, true},
                                           LatencyCase{"BeyondTheTimeOut", "5000", 120, false}),
                         testing_support::CaseName());

TEST_F(TuningTest, NotInitialisedAnswersWithoutAValueAndWarns) {
    // Undoes the Initialize made in SetUp. The warning is then given inside the ask, but the
    // answer still waits for a frame.
    Services::Reset();
    Set("tuning.policy", "hard");
    Ask();
    EXPECT_EQ(warnings.size(), 1u);
    Frames();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].Value().has_value());
}

TEST_F(TuningTest, SwitchedOffAnswersOnTheNextFrame) {
    Set("tuning.policy", "hard");
    // Initialising again replaces the options from SetUp. Being switched off overrides the policy,
    // and the answer does not wait for the time-out.
    Services::Tuning().Initialize("p", {false, 2.0});
    Ask();
    Frames();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].Value().has_value());
}

TEST_F(TuningTest, EveryQuestionOfOneAskGetsItsOwnAnswer) {
    Set("tuning.policy", "medium");
    // Both questions have the same name, so answers must not be merged by name.
    Services::Tuning().AskQuestions({HowHard(), HowHard()});
    Frames(3);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(TuningTest, AQuestionAskedFromAnAnswerIsAnsweredOnTheNextFrame) {
    int asked = 0;
    TuningQuestion again = HowHard();
    // Replaces the recording callback, so answers fills only from the inner question. The service
    // must cope with a question being added while it is delivering, and hold it for the next
    // frame.
    again.onAnswer = [&](const TuningAnswer&) {
        if (++asked == 1) Services::Tuning().AskQuestions({HowHard()});
    };
    Services::Tuning().AskQuestions({again});
    Frames();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(answers.empty()) << "not inside the callback that asked";
    Frames();
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(TuningTest, RecordsWhichAnswersWereUsed) {
    Set("tuning.policy", "hard");
    Ask();
    Ask();
    Frames();
    ASSERT_EQ(answers.size(), 2u);
    answers[1].Use();
    // Using an answer twice is allowed and leaves a single record marked as used; the unused first
    // answer shows that the mark belongs to one ask and not to the question.
    answers[1].Use();
    const auto& records = Local().tuning.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FALSE(records[0].used);
    EXPECT_TRUE(records[1].used);
    EXPECT_EQ(records[1].value, "hard");
    const auto dump = Services::Dump()["tuning"];
    EXPECT_EQ(dump["asked"], 2);
    EXPECT_EQ(dump["answers"][1]["used"], true);
    EXPECT_EQ(dump["answers"][1]["value"], "hard");
    Services::Reset();
    answers[0].Use();  // an answer that outlives its service does no harm
}

TEST_F(TuningTest, NewUntilUsedRepeatsTheUsedAnswer) {
    Set("tuning.policy", "hard");
    // The first answer is hard and is marked as used. After the policy changes to easy,
    // NewUntilUsed still gives hard, whereas AlwaysNew follows the policy.
    Ask(AnswerType::NewUntilUsed);
    Frames();
    answers[0].Use();
    Set("tuning.policy", "easy");
    Ask(AnswerType::NewUntilUsed);
    Ask(AnswerType::AlwaysNew);
    Frames();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[1].Value(), "hard");
    EXPECT_EQ(answers[2].Value(), "easy");
}

TEST_F(TuningTest, AFixedPolicyWithoutThatAlternativeAnswersWithoutAValue) {
    Set("tuning.policy", "hard");
    TuningQuestion question = HowHard();
    // Drops hard, the last alternative, which is the very one the policy asks for. The service
    // must not fall back on another.
    question.alternatives.pop_back();
    Services::Tuning().AskQuestions({question});
    Frames();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].Value().has_value());
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
