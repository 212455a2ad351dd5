/*
 * Drives the process-wide settings store through its two ways in, text values and JSON, and reads
 * the results back through typed getters. Both setters return an optional error, so a false result
 * means the value was taken and a true one carries the message to check. The store is a single
 * shared instance, so the fixture resets it after each test to keep values from reaching the next
 * one.
 */
#include "platform/core/settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <tuple>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void TearDown() override { settings.Reset(); }
    platform::Settings& settings = platform::Settings::Instance();
};

TEST_F(SettingsTest, DefaultsAndLaterValuesWin) {
    EXPECT_EQ(settings.GetString("ads.result"), "manual");
    EXPECT_DOUBLE_EQ(settings.GetNumber("ads.loadSeconds"), 1);
    EXPECT_FALSE(settings.GetBool("haptics.supported"));
    EXPECT_EQ(settings.GetString("ads.gameId").size(), 7u);
    // JSON values arrive with their own types, here a string, a boolean and a number, and must
    // read back through the matching getter.
    EXPECT_FALSE(settings.SetFromJson(
        {{"ads.result", "skipped"}, {"haptics.supported", true}, {"ads.loadSeconds", 0.5}}));
    EXPECT_FALSE(settings.Set("ads.result", "finished"));
    EXPECT_EQ(settings.GetString("ads.result"), "finished");
    EXPECT_TRUE(settings.GetBool("haptics.supported"));
    EXPECT_DOUBLE_EQ(settings.GetNumber("ads.loadSeconds"), 0.5);
}

TEST_F(SettingsTest, UnknownKeysAndBadValuesAreRefusedByName) {
    struct Case {
        const char* key;
        const char* value;
        const char* message;
    };
    for (Case c : {Case{"ads.colour", "red", "unknown setting \"ads.colour\""},
                   {"ads.result", "maybe", "expected one of manual, finished, skipped, failed"},
                   {"ads.ready", "yes", "expected true or false"},
                   {"ads.loadSeconds", "-1", "expected a number"},
                   {"tuning.latencyMs", "1.5", "whole number"},
                   {"tuning.policy", "brutal", "expected one of"},
                   {"ads.gameId", "", "non-empty"},
                   {"ads.loadSeconds", "nan", "expected a number >= 0 and at most 3600"},
                   {"ads.loadSeconds", "inf", "at most 3600"},
                   {"ads.loadSeconds", "1e300", "at most 3600"},
                   {"tuning.latencyMs", "99999999999", "at most 3600000"}}) {
        const auto error = settings.Set(c.key, c.value);
        ASSERT_TRUE(error) << c.key;
        // Looks for a fragment, so a case pins just the part of the message that matters. The
        // "nan" case needs a refusal of its own kind: NaN compares false with both limits, so a
        // plain test for being too small or too large would let it by.
        EXPECT_NE(error->find(c.message), std::string::npos) << *error;
    }
    EXPECT_TRUE(settings.SetFromJson(nlohmann::json::array()));
    EXPECT_TRUE(settings.SetFromJson({{"ads.ready", nullptr}}));
    // A number too large for a signed 64-bit integer keeps its digits on the way to the check.
    const auto big = settings.SetFromJson({{"tuning.latencyMs", 18446744073709551615u}});
    ASSERT_TRUE(big);
    // The quoted digits show the value was not wrapped on its way in: read as a signed 64-bit
    // integer it would be -1.
    EXPECT_NE(big->find("\"18446744073709551615\""), std::string::npos) << *big;
}

// A limit reads as the number it is: a whole number's limit is no "3600000.0".
TEST_F(SettingsTest, AMessageGivesTheLimitAsItIsWritten) {
    for (const auto& [key, value, tail] :
         {std::tuple{"ads.loadSeconds", "1e300", "expected a number >= 0 and at most 3600"},
          {"tuning.latencyMs", "1.5", "expected a whole number >= 0 and at most 3600000"}}) {
        const auto error = settings.Set(key, value);
        ASSERT_TRUE(error) << key;
        // The end of the message is compared, because a search for "3600" would also succeed on
        // "3600.0".
        EXPECT_TRUE(error->ends_with(tail)) << *error;
    }
}

TEST_F(SettingsTest, TheGameDefinesItsOwnKeys) {
    // Before Define the key is unknown, so even a sound value is an error.
    EXPECT_TRUE(settings.Set("test.rounds", "2"));
    settings.Define({{"test.rounds", "5", platform::SettingKind::WholeNumber}});
    EXPECT_DOUBLE_EQ(settings.GetNumber("test.rounds"), 5);
    EXPECT_TRUE(settings.Set("test.rounds", "many"));
    EXPECT_FALSE(settings.Set("test.rounds", "2"));
    // Reset drops the value 2 but keeps the definition, so the key reads its default of 5 again.
    settings.Reset();
    EXPECT_DOUBLE_EQ(settings.GetNumber("test.rounds"), 5);
}

}  // namespace
