/*
 * Records analytics events through the services and checks both places they end up: the lines of
 * analytics.jsonl in the folder given to Services::Open, and the list kept in memory. Frames()
 * moves the clock that stamps the events. The tests read the file while the services are still
 * open, so a line has to be in the file by the time its call returns. Without a folder, or when
 * writing fails, the events in memory are still kept.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "services_fixture.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;
using platform::Services;

class AnalyticsTest : public testing_support::ServicesTest {
protected:
    // Every line of analytics.jsonl, parsed.
    std::vector<json> FileLines() const {
        // A missing file gives an empty list, while a malformed line makes json::parse throw and
        // fails the test.
        std::ifstream in(dir.File("analytics.jsonl"));
        std::vector<json> out;
        for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
        return out;
    }

    // As a member of the fixture it outlives TearDown, which resets the services that write into
    // it.
    testing_support::TempDir dir;
};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineWithItsArguments) {
    Services::Open(dir.Path());
    platform::AnalyticsService& a = Services::Analytics();
    // 750 frames of 1/60 s make 12.5 s. The times are compared exactly, so the small error that
    // adding 1/60 in binary can leave must not reach the file.
    Frames(750);
    a.LevelStart(1);
    a.LevelComplete(1);
    a.LevelFail(2);
    a.AdOffer(true, "local", "SecondChance");
    a.AdStart(true, "local", "SecondChance");
    a.AdSkip(true, "local", "SecondChance");
    a.AdComplete(true, "local", "GetExtraStarsAfterLevelCompletion");
    a.ItemAcquired(platform::AcquisitionType::Soft, "skinPurchase", 30, "red", 15);

    // Parsed objects compare without regard to the order of their keys; the next test checks that
    // order on the raw text.
    const std::vector<json> expected = {
        {{"time", 12.5}, {"event", "level_start"}, {"level", 1}},
        {{"time", 12.5}, {"event", "level_complete"}, {"level", 1}},
        {{"time", 12.5}, {"event", "level_fail"}, {"level", 2}},
        {{"time", 12.5},
         {"event", "ad_offer"},
         {"rewarded", true},
         {"network", "local"},
         {"placement", "SecondChance"}},
        {{"time", 12.5},
         {"event", "ad_start"},
         {"rewarded", true},
         {"network", "local"},
         {"placement", "SecondChance"}},
        {{"time", 12.5},
         {"event", "ad_skip"},
         {"rewarded", true},
         {"network", "local"},
         {"placement", "SecondChance"}},
        {{"time", 12.5},
         {"event", "ad_complete"},
         {"rewarded", true},
         {"network", "local"},
         {"placement", "GetExtraStarsAfterLevelCompletion"}},
        {{"time", 12.5},
         {"event", "item_acquired"},
         {"currency_type", "soft"},
         {"transaction_context", "skinPurchase"},
         {"amount", 30},
         {"item_id", "red"},
         {"balance", 15}},
    };
    EXPECT_EQ(FileLines(), expected);
    EXPECT_EQ(Local().analytics.Events().size(), expected.size());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AnalyticsTest, LinesStartWithTimeAndEventAndAppendAcrossRuns) {
    Services::Open(dir.Path());
    Services::Analytics().LevelStart(3);
    // Ends the first run. Opening the same folder again must add to the file, or the count at the
    // end would be 1.
    Services::Reset();
    Services::Open(dir.Path());
    Services::Analytics().LevelFail(3);
    std::ifstream in(dir.File("analytics.jsonl"));
    std::string first;
    std::getline(in, first);
    // The time is 0.0 because no frame has run since the services were reset.
    EXPECT_EQ(first, R"({"time":0.0,"event":"level_start","level":3})");
    EXPECT_EQ(FileLines().size(), 2u);
}

TEST_F(AnalyticsTest, AFailedWriteIsLoggedOnceAndPlayGoesOn) {
    // The folder does not exist, so the file cannot be opened; three events must still give a
    // single warning.
    Services::Open(dir.File("no-such-folder"));
    for (int i = 0; i < 3; ++i) Services::Analytics().LevelStart(i);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("analytics.jsonl"), std::string::npos) << warnings[0];
    EXPECT_EQ(Local().analytics.Events().size(), 3u) << "the run still keeps them";
}

// A long run keeps only its latest thousand events in memory; the file and the dump's count have them all.
TEST_F(AnalyticsTest, ALongRunKeepsItsLatestEventsOnly) {
    Services::Open(dir.Path());
    for (int i = 1; i <= 1005; ++i) Services::Analytics().LevelStart(i);
    const auto& events = Local().analytics.Events();
    ASSERT_EQ(events.size(), 1000u);
    // Of 1005 events the first five have been dropped, so the oldest one kept is level 6.
    EXPECT_EQ(events.front()["level"], 6);
    EXPECT_EQ(events.back()["level"], 1005);
    EXPECT_EQ(FileLines().size(), 1005u);
    // The dump counts the events recorded, not the 1000 still held.
    EXPECT_EQ(Local().analytics.Dump()["events"], 1005);
}

TEST_F(AnalyticsTest, WithoutADataFolderEventsAreOnlyKept) {
    // Services::Open is not called here, and the fixture's reset leaves no folder from an earlier
    // test.
    Services::Analytics().LevelStart(1);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(Services::Dump()["analytics"]["events"], 1);
}

}  // namespace
