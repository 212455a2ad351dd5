/*
 * Checks how a level number becomes a tier record. TierNumber halves the level, rounding up, and
 * getLevelSet searches a static table that is filled from the level folder on first use and then
 * kept. Callers receive references into that table, so their changes persist until
 * RestoreFileValues undoes them. Most tests write small files into a TierFolder whose step counts
 * act as labels showing which record was found. The last but one test reads the repository's real
 * level files instead.
 */
#include "game/levelgen/levels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "log_capture.h"
#include "platform/storage/resources.h"
#include "support/tier_folder.h"

namespace fs = std::filesystem;

using testing_support::RangeTier;
using testing_support::TierFolder;

TEST(TierNumber, IsTheCeilingOfHalfTheLevelOverTheWholeRange) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // Rounding goes up, not away from zero: 3 / 2 = 1.5 gives 2, while -3 / 2 = -1.5 gives -1.
    // Single precision would turn 16777217 into 16777216 and give 8388608, one too low.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {1, 1},
        {2, 1},
        {3, 2},
        {10, 5},
        {11, 6},
        {0, 0},
        {-1, 0},
        {-2, -1},
        {-3, -1},
        {kMax, 1073741824},
        {kMax - 1, 1073741823},
        {kMin, -1073741824},
        {kMin + 1, -1073741823},
        {16777217, 8388609},  // beyond single precision's exact integers, still exact
    };
    for (const auto& [level, tier] : cases) EXPECT_EQ(TierNumber(level), tier) << "level " << level;
}

// A tier number no file serves plays the nearest tier below it, whatever the order of the files, and the
// built-in tier below every range (a missing first file must not make level 1 the hardest of all).
TEST(Levels, FirstMatchingRangeWinsAndTheNearestTierBelowServesTheRest) {
    TierFolder folder;
    folder.Write("levels3_5.json", RangeTier(3, 5, 11));
    folder.Write("levels12_20.json", RangeTier(12, 20, 44));  // listed before the tiers below it
    folder.Write("levels6_10.json", RangeTier(6, 10, 22));
    folder.Write("levels8_8.json", RangeTier(8, 8, 33));  // overlaps 6-10, loaded after it
    const std::int32_t builtIn = Levels::BuiltInTier().levelSteps;
    // Tier number 8 lies in two ranges, and the one loaded first wins, so the answer is 22 and not
    // 33. 11 lies in none and falls back to the range ending at 10. Everything below 3 has no tier
    // beneath it and gets the built-in one.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {3, 11},  {5, 11},      {6, 22},      {8, 22},      {10, 22},      {11, 22},
        {21, 44}, {2, builtIn}, {1, builtIn}, {0, builtIn}, {-1, builtIn}, {1073741824, 44},
    };
    LogCapture log;
    for (const auto& [tierNumber, steps] : cases)
        EXPECT_EQ(Levels::getLevelSet(tierNumber).levelSteps, steps) << "tier number " << tierNumber;
    EXPECT_TRUE(
        log.Has("no level file serves tier number 11; playing the tier below it, of tier numbers 6 to 10"));
    EXPECT_TRUE(log.Has("no level file serves tier number 1; playing the built-in tier"));
    const std::size_t warnings = log.WarningCount();
    // The unserved numbers in the cases are 11, 21, 2, 1, 0, -1 and 1073741824.
    EXPECT_EQ(warnings, 7u) << "one for each tier number no file serves";
    // Asking for 11 a second time must not repeat its warning.
    Levels::getLevelSet(11);
    EXPECT_EQ(log.WarningCount(), warnings) << "said once";
}

TEST(Levels, FilesLoadInNaturalOrderSoTheListingDecidesOverlaps) {
    TierFolder folder;
    // The names do not match the contents: only the listing order counts, and "levels2_3" comes first.
    folder.Write("levels10_12.json", RangeTier(1, 5, 11));
    // Both ranges contain 4, so the result shows which file was loaded first. Plain text order
    // would put "levels10" before "levels2" and give 11.
    folder.Write("levels2_3.json", RangeTier(3, 10, 22));
    EXPECT_EQ(Levels::getLevelSet(4).levelSteps, 22);
    ASSERT_TRUE(Levels::tiers);
    // The table keeps the listing order and is not sorted by range: the record starting at 3
    // stands before the one starting at 1.
    EXPECT_EQ(Levels::tiers->front().levelRangeFirst, 3);
    EXPECT_EQ(Levels::tiers->back().levelRangeFirst, 1);
}

TEST(Levels, SingleNumberRangeIsInclusiveAtBothEnds) {
    TierFolder folder;
    folder.Write("levels3_3.json", RangeTier(3, 3, 7));
    folder.Write("levels4_9.json", RangeTier(4, 9, 8));
    // If either end were exclusive, the range 3 to 3 would match nothing.
    EXPECT_EQ(Levels::getLevelSet(3).levelSteps, 7);
    EXPECT_EQ(Levels::getLevelSet(4).levelSteps, 8);
}

TEST(Levels, LoadsOnceAndHandsOutTheTableOwnRecord) {
    TierFolder folder;
    folder.Write("levels1_5.json", RangeTier(1, 5, 11));
    LevelTierDataSet& first = Levels::getLevelSet(2);
    first.levelSteps = 99;
    // With the files gone, the second lookup can only succeed from the table already in memory.
    fs::remove_all(folder.Folder());
    LevelTierDataSet& again = Levels::getLevelSet(2);
    // Equal addresses prove that no copy is handed out, so whoever changes a record changes it for
    // every later lookup.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again.levelSteps, 99);
}

TEST(Levels, LevelDataLooksUpTheTierNumber) {
    TierFolder folder;
    folder.Write("levels1_1.json", RangeTier(1, 1, 11));
    folder.Write("levels2_2.json", RangeTier(2, 2, 22));
    folder.Write("levels3_1073741824.json", RangeTier(3, 1073741824, 33));
    EXPECT_EQ(Levels::LevelData(2).levelSteps, 11);
    EXPECT_EQ(Levels::LevelData(3).levelSteps, 22);
    // The largest level has tier number 1073741824, exactly the end of the last range.
    EXPECT_EQ(Levels::LevelData(std::numeric_limits<std::int32_t>::max()).levelSteps, 33);
}

TEST(Levels, UnreadableFileIsNamedAndSkipped) {
    TierFolder folder;
    LogCapture log;
    folder.Write("levels1_5.json", RangeTier(1, 5, 11));
    folder.Write("levels6_10.json", "{not json");
    // With its own file skipped, tier number 7 falls back to the tier of numbers 1 to 5.
    EXPECT_EQ(Levels::getLevelSet(7).levelSteps, 11);
    EXPECT_EQ(Levels::tiers->size(), 1u);
    EXPECT_TRUE(log.Has("levels6_10.json"));
}

TEST(Levels, FolderWithoutReadableFilesPlaysTheBuiltInTier) {
    TierFolder folder;
    for (bool withBrokenFile : {false, true}) {
        // Without this the second round would find the table of the first and never look at the
        // broken file.
        Levels::tiers.reset();
        if (withBrokenFile) folder.Write("levels1_1.json", "");
        LogCapture log;
        EXPECT_EQ(Levels::getLevelSet(1), Levels::BuiltInTier());
        // The built-in tier is stored as the table's only record, so later lookups use the same
        // path as with files.
        EXPECT_EQ(Levels::tiers->size(), 1u);
        EXPECT_TRUE(log.Has("built-in tier"));
    }
    EXPECT_GT(Levels::BuiltInTier().levelSteps, 1);
    EXPECT_GT(Levels::BuiltInTier().brickStandard, 0);
}

TEST(Levels, RestoreFileValuesUndoesChangesToARecord) {
    TierFolder folder;
    folder.Write("levels1_5.json", RangeTier(1, 5, 11));
    folder.Write("levels6_10.json", RangeTier(6, 10, 22));
    // Held by reference, because the restore has to be given the table's own record.
    LevelTierDataSet& record = Levels::getLevelSet(7);
    record.levelSteps = 3;
    record.brickBomb = 5;
    Levels::RestoreFileValues(record);
    EXPECT_EQ(record, RangeTier(6, 10, 22));
}

TEST(ShippedLevelFiles, ParseCleanlyAndCoverEveryTierNumberFromOne) {
    // The repository's level folder, found from this test's own place in the tree.
    const fs::path levels = fs::path(__FILE__).parent_path() / "../../../Assets/Resources/Levels";
    // The assets root is global. It is put back right after the load and before the first
    // assertion, so a failure cannot leave it changed for other tests.
    const std::string savedRoot = platform::Resources::AssetsRoot();
    platform::Resources::SetAssetsRoot((levels / "../..").lexically_normal().string());
    LogCapture log;
    const auto files = platform::Resources::LoadAll("Levels");
    platform::Resources::SetAssetsRoot(savedRoot);

    ASSERT_FALSE(files.empty());
    // 64 bits wide, because the last range ends at 2147483647 and the step to one past it would
    // overflow 32 bits.
    std::int64_t next = 1;
    for (const platform::TextResource& file : files) {
        SCOPED_TRACE(file.name);
        const auto tier = ParseLevelFile(file.text, file.path);
        ASSERT_TRUE(tier);
        EXPECT_EQ(LevelFileName(*tier), file.name + ".json");
        // Each range must begin right after the one before, so there is neither gap nor overlap.
        // This relies on the files being listed in natural order.
        EXPECT_EQ(tier->levelRangeFirst, next);
        EXPECT_GE(tier->levelRangeLast, tier->levelRangeFirst);
        EXPECT_GT(tier->levelSteps, 1);
        EXPECT_GT(tier->levelStepSize, 0);
        next = static_cast<std::int64_t>(tier->levelRangeLast) + 1;
    }
    EXPECT_EQ(next - 1, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(log.WarningCount(), 0u);
}

TEST(Levels, ATableSetByHandKeepsItsRecordsOnRestore) {
    TierFolder folder;
    folder.Write("levels1_5.json", RangeTier(1, 5, 11));
    // Loads a table first, so that there are remembered file values which could wrongly be written
    // over the records set below.
    Levels::getLevelSet(1);  // file values of a loaded table
    // One record overlaps the loaded tier's range, and the second has no counterpart in the loaded
    // table of one.
    Levels::tiers = {RangeTier(-9, 99, 5), RangeTier(100, 200, 6)};
    for (LevelTierDataSet& record : *Levels::tiers) {
        const LevelTierDataSet before = record;
        Levels::RestoreFileValues(record);
        EXPECT_EQ(record, before);
    }
}
