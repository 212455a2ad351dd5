/*
 * Sorts names so that runs of digits compare as numbers, and checks that a folder load returns its
 * files in that order, named without their extension. Files go into a temporary folder that serves
 * as the assets root for one load.
 */
#include "platform/storage/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

TEST(NaturalOrderTest, DigitRunsCompareByValue) {
    std::vector<std::string> names = {"levels10_12.json", "levels2_3.json",  "levels1_1.json",
                                      "levels4_9.json",   "levels02_3.json", "a.json"};
    std::sort(names.begin(), names.end(), platform::NaturalLess);
    // Equal values put the shorter run first, so 2 precedes 02. Plain character order would put
    // levels10_12 ahead of levels1_1.
    EXPECT_EQ(names, (std::vector<std::string>{"a.json", "levels1_1.json", "levels2_3.json",
                                               "levels02_3.json", "levels4_9.json", "levels10_12.json"}));
}

TEST(ResourcesTest, LoadsEveryFileOfAFolderInNaturalOrder) {
    testing_support::TempDir dir;
    const auto folder = std::filesystem::path(dir.Path()) / "Resources" / "Levels";
    std::filesystem::create_directories(folder);
    for (const char* name : {"levels10_12.json", "levels2_3.json", "levels1_1.json"})
        std::ofstream(folder / name) << name;
    std::filesystem::create_directory(folder / "notes");  // folders are not resources
    std::ofstream(folder / ".gitkeep") << "";             // nor hidden files
    platform::Resources::SetAssetsRoot(dir.Path());
    const auto all = platform::Resources::LoadAll("Levels");
    // Reset before the checks, because a failed ASSERT leaves the test at once and would keep the
    // temporary root for later tests.
    platform::Resources::SetAssetsRoot("Assets");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].name, "levels1_1");
    EXPECT_EQ(all[1].name, "levels2_3");
    EXPECT_EQ(all[2].text, "levels10_12.json");
    EXPECT_TRUE(platform::Resources::LoadAll("Missing").empty());
}

}  // namespace
