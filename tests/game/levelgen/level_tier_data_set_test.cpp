#include "game/levelgen/level_tier_data_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log_capture.h"

namespace {

LevelTierDataSet Distinct() {
    LevelTierDataSet t;
    t.levelSteps = 40;
    t.levelStepSize = 2.5f;
    t.levelRangeFirst = 3;
    t.levelRangeLast = 7;
    t.brickNo = 0.55f;
    t.brickStandard = 2;
    t.brickBreakable = 3;
    t.brickHorizontallyScrolling = 4;
    t.brickGhost = 5;
    t.brickBomb = 6;
    t.brickHinge = 7;
    t.enemySpike = 8;
    t.enemySpikeNo = 9;
    t.enemySideNo = 10;
    t.enemySideCannonStraight = 11;
    t.enemySideCannon45 = 12;
    t.enemySideCannonBoth = 13;
    t.powerupNo = 14;
    t.powerupFire = 0.1f;
    return t;
}

}  // namespace

TEST(LevelTierDataSet, DefaultRecordWeightsOnlyNoBrick) {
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
    const std::string text = ToLevelFileText(Distinct());
    EXPECT_NE(text.find("\"brickNo\":0.55,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"powerupFire\":0.1}"), std::string::npos) << text;
    EXPECT_EQ(ParseLevelFile(text, "t"), Distinct());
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
        LogCapture log;
        EXPECT_FALSE(ParseLevelFile(text, "broken.json"));
        EXPECT_TRUE(log.Has("broken.json"));
    }
}

TEST(LevelTierDataSet, ReadsTheEndsOfThe32BitRange) {
    const auto t = ParseLevelFile(R"({"levelSteps":2147483647,"levelRangeFirst":-2147483648})", "t");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->levelSteps, 2147483647);
    EXPECT_EQ(t->levelRangeFirst, -2147483647 - 1);
}

TEST(LevelTierDataSet, FileNameCarriesTheRange) {
    LevelTierDataSet t;
    t.levelRangeFirst = 6;
    t.levelRangeLast = 10;
    EXPECT_EQ(LevelFileName(t), "levels6_10.json");
}
