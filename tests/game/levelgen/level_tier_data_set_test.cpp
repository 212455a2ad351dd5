/*
 * Pins down the text form of a tier record and how tolerant its parser is. ToLevelFileText writes
 * a record and ParseLevelFile reads one back, returning an empty optional when it refuses the
 * text. Problems fall into three groups: missing or unknown members only warn, numbers out of
 * bounds are clamped with a warning, and text of the wrong shape or type is refused. LogCapture
 * collects the warnings, since they have to name the file and, for clamped values, the member.
 */
#include "game/levelgen/level_tier_data_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log_capture.h"
#include "support/tiers.h"

using testing_support::DistinctTier;

TEST(LevelTierDataSet, DefaultRecordWeightsOnlyNoBrick) {
    // brickNo is the only weight that is not zero, so a file that leaves out its weights describes
    // steps without pieces. The text also fixes the order of the members and the ".0" on whole
    // floats.
    const LevelTierDataSet t;
    EXPECT_EQ(
        ToLevelFileText(t),
        "{\"levelSteps\":0,\"levelStepSize\":1.0,\"levelRangeFirst\":1,\"levelRangeLast\":1,\"brickNo\":1.0,"
        "\"brickStandard\":0.0,\"brickBreakable\":0.0,\"brickHorizontallyScrolling\":0.0,\"brickGhost\":0.0,"
        "\"brickBomb\":0.0,\"brickHinge\":0.0,\"enemySpike\":0.0,\"enemySpikeNo\":0.0,\"enemySideNo\":0.0,"
        "\"enemySideCannonStraight\":0.0,\"enemySideCannon45\":0.0,\"enemySideCannonBoth\":0.0,"
        "\"powerupNo\":0.0,\"powerupFire\":0.0}");
}

TEST(LevelTierDataSet, FileTextRoundTripsEveryFieldWithShortFloats) {
    const std::string text = ToLevelFileText(DistinctTier());
    // 0.55 has no exact float form; widened to double it would print as 0.550000011920929. The
    // comma in the searched text proves that the number ends after 0.55.
    EXPECT_NE(text.find("\"brickNo\":0.55,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"powerupFire\":0.1}"), std::string::npos) << text;
    // An empty optional never equals a record, so a refused text fails here as well.
    EXPECT_EQ(ParseLevelFile(text, "t"), DistinctTier());
}

TEST(LevelTierDataSet, ReadsMembersInAnyOrderAndIntegersAsFloats) {
    const auto t = ParseLevelFile(
        R"({"powerupFire":2,"levelRangeLast":9,"levelSteps":12,"levelStepSize":1.5e0,"levelRangeFirst":4,
            "brickNo":1,"brickStandard":0,"brickBreakable":0,"brickHorizontallyScrolling":0,"brickGhost":0,
            "brickBomb":0,"brickHinge":0,"enemySpike":0,"enemySpikeNo":0,"enemySideNo":0,
            "enemySideCannonStraight":0,"enemySideCannon45":0,"enemySideCannonBoth":0,"powerupNo":0})",
        "t");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->levelSteps, 12);
    EXPECT_EQ(t->levelStepSize, 1.5f);
    EXPECT_EQ(t->levelRangeFirst, 4);
    EXPECT_EQ(t->levelRangeLast, 9);
    EXPECT_EQ(t->powerupFire, 2.0f);
}

TEST(LevelTierDataSet, MissingMembersKeepDefaultsAndUnknownOnesAreIgnoredWithWarnings) {
    LogCapture log;
    // Member names are case sensitive: "brickstandard" is unknown, and its 5 must not replace the
    // 2 read for brickStandard.
    const auto t =
        ParseLevelFile(R"({"levelSteps":30,"brickStandard":2,"brickstandard":5})", "levels1_2.json");
    ASSERT_TRUE(t);
    LevelTierDataSet expected;
    expected.levelSteps = 30;
    expected.brickStandard = 2;
    EXPECT_EQ(*t, expected);
    EXPECT_TRUE(log.Has("levels1_2.json has no member levelStepSize"));
    EXPECT_TRUE(log.Has("levels1_2.json: unknown member brickstandard"));
}

TEST(LevelTierDataSet, UnreadableFilesGiveNothingAndAreNamed) {
    // The whole-number members accept neither quotes nor fractions, and the two long numbers lie
    // one step outside the 32-bit range at either end. A float member rejects null and true rather
    // than reading them as 0 and 1.
    const std::vector<std::string> texts = {
        "",
        "{\"levelSteps\":3",
        "[1,2]",
        "{\"levelSteps\":\"3\"}",
        "{\"levelSteps\":3.5}",
        "{\"levelSteps\":2147483648}",
        "{\"levelRangeFirst\":-2147483649}",
        "{\"brickNo\":null}",
        "{\"brickNo\":true}",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // A fresh capture for each text, so a warning from an earlier one cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_FALSE(ParseLevelFile(text, "broken.json"));
        EXPECT_TRUE(log.Has("broken.json"));
    }
}

// Each refusal names its own problem, not "not a JSON object" for all.
TEST(LevelTierDataSet, RefusalsNameTheProblem) {
    struct Case {
        std::string text;
        const char* warning;
    };
    // 1e39 is valid JSON but exceeds the largest float, about 3.4e38. The run of 100000 brackets
    // shows that depth is cut off at 64 instead of being followed down. A range whose ends are
    // reversed is refused, not swapped.
    for (const Case& c :
         {Case{"{\"levelSteps\":3", "l.json is not valid JSON: syntax error"},
          {"{\"brickNo\":1e39}", "a number too large"},
          {"[1,2]", "l.json is not a JSON object"},
          {"{\"x\":" + std::string(100000, '['), "nested deeper than 64 levels"},
          {R"({"levelRangeFirst":5,"levelRangeLast":3})", "levelRangeFirst 5 is above levelRangeLast 3"}}) {
        SCOPED_TRACE(c.warning);
        LogCapture log;
        EXPECT_FALSE(ParseLevelFile(c.text, "l.json"));
        EXPECT_TRUE(log.Has(c.warning));
    }
}

// Values that parse but cannot be built are clamped, each with a warning naming the file and the member.
TEST(LevelTierDataSet, UnbuildableValuesAreClampedByName) {
    struct Case {
        const char* text;
        const char* member;
        // A pointer to the member lets one loop check a different field in each case.
        float LevelTierDataSet::*field;
        float expected;
    };
    // Even 0.5 becomes 1, so small positive step sizes are raised just like zero and negative
    // ones. 3e38 still fits a float, which is why it is clamped to kMaxWeight where 1e39 is
    // refused.
    for (Case c :
         {Case{R"({"levelStepSize":0})", "levelStepSize", &LevelTierDataSet::levelStepSize, 1.0f},
          {R"({"levelStepSize":-3})", "levelStepSize", &LevelTierDataSet::levelStepSize, 1.0f},
          {R"({"levelStepSize":0.001})", "levelStepSize", &LevelTierDataSet::levelStepSize, 1.0f},
          {R"({"levelStepSize":0.5})", "levelStepSize", &LevelTierDataSet::levelStepSize, 1.0f},
          {R"({"levelStepSize":1e30})", "levelStepSize", &LevelTierDataSet::levelStepSize, kMaxLevelStepSize},
          {R"({"brickStandard":-2})", "brickStandard", &LevelTierDataSet::brickStandard, 0.0f},
          {R"({"powerupFire":3e38})", "powerupFire", &LevelTierDataSet::powerupFire, kMaxWeight}}) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        const auto t = ParseLevelFile(c.text, "l.json");
        ASSERT_TRUE(t);
        EXPECT_EQ((*t).*c.field, c.expected);
        EXPECT_TRUE(log.Has(std::string("l.json: member ") + c.member + " is "));
    }
    LogCapture log;
    const auto steps = ParseLevelFile(R"({"levelSteps":2000000000})", "l.json");
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->levelSteps, kMaxLevelSteps);
    // The warning gives both the value found and the value used, so the level's author can see
    // what was changed.
    EXPECT_TRUE(log.Has("l.json: member levelSteps is 2000000000; 10000 is used"));
    // No steps at all, and a range of levels 0 and below, are sound.
    const auto low = ParseLevelFile(R"({"levelSteps":-5,"levelRangeFirst":-9,"levelRangeLast":0})", "l.json");
    ASSERT_TRUE(low);
    // Only the upper end of the step count is clamped; a negative count passes through unchanged.
    EXPECT_EQ(low->levelSteps, -5);
    EXPECT_EQ(low->levelRangeFirst, -9);
}

TEST(LevelTierDataSet, ReadsTheEndsOfThe32BitRange) {
    const auto t = ParseLevelFile(R"({"levelRangeLast":2147483647,"levelRangeFirst":-2147483648})", "t");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->levelRangeLast, 2147483647);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the literal with a
    // minus sign would have a wider type.
    EXPECT_EQ(t->levelRangeFirst, -2147483647 - 1);
}

TEST(LevelTierDataSet, FileNameCarriesTheRange) {
    LevelTierDataSet t;
    t.levelRangeFirst = 6;
    t.levelRangeLast = 10;
    // The name comes from the range alone. The check of the shipped files uses the same function
    // to compare names with contents.
    EXPECT_EQ(LevelFileName(t), "levels6_10.json");
}
