/*
 * Drives the level designer's save and open through its fields, sliders and buttons, or straight
 * through the creator. The tests set controls or write a level file, act, and then check the files
 * in the folder, the controls and the status line's message. A refused save must write no file and
 * a refused open must change no control, so the tests of failed opens read the controls into a
 * tier beforehand and compare afterwards. The round trips delete the file between opening and
 * saving, so what they read at the end can come only from the save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "designer_fixture.h"
#include "platform/storage/files.h"
#include "support/case_name.h"
#include "support/tiers.h"
#include "tools/level_designer/weight_controls.h"

namespace {

using testing_support::DistinctTier;
using testing_support::WriteTierFile;
using testing_support::WriteTierFileIn;

class LevelCreatorTest : public DesignerFixture {
protected:
    // A file that cannot be read comes back as an empty text, so here a missing file and an empty
    // one look the same; tests that must know which files exist compare Files().
    [[nodiscard]] std::string Read(const std::string& name) const {
        return platform::ReadTextFile((Folder() / name).string(), platform::kMaxResourceBytes).value_or("");
    }
};

TEST_F(LevelCreatorTest, SaveWritesTheRangesFileAndLogsIt) {
    Field("levelNumberBegin").SetText("1");
    Field("levelNumberEnd").SetText("5");
    Field("levelStepSize").SetText("2.5");
    // 3.25 and the step size 2.5 have exact binary forms, so the checks below can ask for equality
    // after the trip through text.
    Slider("brickBombSlider").SetValue(3.25f);
    Get<platform::Button>("Canvas/save").Click();

    EXPECT_EQ(Files(), std::vector<std::string>{"levels1_5.json"}) << "no temporary is left beside it";
    const auto saved = ParseLevelFile(Read("levels1_5.json"), "saved");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->levelRangeFirst, 1);
    EXPECT_EQ(saved->levelRangeLast, 5);
    EXPECT_EQ(saved->levelStepSize, 2.5f);
    EXPECT_EQ(saved->brickBomb, 3.25f);
    // Looks for a whole log entry, with the file's stem in capitals, not for a part of one.
    EXPECT_NE(std::find(log.begin(), log.end(), "SAVING LEVELS1_5"), log.end());
    EXPECT_NE(Status().find("levels1_5.json"), std::string::npos) << Status();
}

// The count slider of the designer moves in whole steps; one that does not is truncated, never rounded.
TEST_F(LevelCreatorTest, AStepCountOf12Point9Saves12) {
    platform::Slider& steps = Slider("levelStepsLengthSlider");
    steps.wholeNumbers = false;
    // 12.9 must become 12, where rounding would give 13. The range fields are left as they start,
    // 1 to 1, hence the name levels1_1.json.
    steps.SetValue(12.9f);
    ASSERT_TRUE(Creator().Save());
    EXPECT_EQ(ParseLevelFile(Read("levels1_1.json"), "saved")->levelSteps, 12);
}

TEST_F(LevelCreatorTest, OpenThenSaveUntouchedWritesTheSameFile) {
    WriteTierFileIn(Folder(), DistinctTier());
    const std::string before = Read("levels5_6.json");
    Field("openLevelNumberBegin").SetText("5");
    Field("openLevelNumberEnd").SetText("6");
    Get<platform::Button>("Canvas/open").Click();
    EXPECT_EQ(Field("levelStepSize").Text(), "3");
    EXPECT_EQ(Slider("levelStepsLengthSlider").Value(), 50);
    // Exact equality: the slider must hold 0.06 as the file gave it, without snapping to a coarser
    // step, or the saved text would differ from the one opened.
    EXPECT_EQ(Slider("enemySideCannonStraightSlider").Value(), 0.06f);

    std::filesystem::remove(Folder() / "levels5_6.json");
    ASSERT_TRUE(Creator().Save());
    EXPECT_EQ(Read("levels5_6.json"), before);
}

// The save range is the file's stored range, not the numbers typed to open it.
TEST_F(LevelCreatorTest, OpenShowsTheStoredRange) {
    LevelTierDataSet tier = DistinctTier();
    tier.levelRangeFirst = 7;
    tier.levelRangeLast = 9;
    // The name is given outright, because WriteTierFileIn would take it from the stored range and
    // write levels7_9.json.
    WriteTierFile(Folder() / "levels5_6.json", tier);
    ASSERT_TRUE(Creator().OpenLevel(5, 6));
    EXPECT_EQ(Field("levelNumberBegin").Text(), "7");
    EXPECT_EQ(Field("levelNumberEnd").Text(), "9");
}

// Texts that are no 32-bit decimal integer.
struct BadNumberCase {
    // Becomes part of the test's name through CaseName, so gtest needs it unique within the table
    // and made of letters and digits.
    const char* name;
    const char* text;
};

class BadNumberTest : public LevelCreatorTest, public ::testing::WithParamInterface<BadNumberCase> {};

TEST_P(BadNumberTest, StopsSaveBeforeAnyWriteAndOpenBeforeAnyChange) {
    WriteTierFileIn(Folder(), DistinctTier());
    const auto files = Files();
    // Taken while both range fields hold their starting 1. The loop below puts 1 back after each
    // bad text, so only one field is bad at a time and the later comparisons see only what an open
    // changed.
    const LevelTierDataSet shown = *Creator().ReadControls().tier;
    for (const char* field : {"levelNumberBegin", "levelNumberEnd"}) {
        Field(field).SetText(GetParam().text);
        EXPECT_FALSE(Creator().Save());
        EXPECT_EQ(Files(), files);
        EXPECT_NE(Status().find(field), std::string::npos) << Status();
        Field(field).SetText("1");
    }
    // The field not being spoilt holds 1, so a bad text taken as 1 would have logged this line.
    EXPECT_EQ(std::count(log.begin(), log.end(), "SAVING LEVELS1_1"), 0);
    for (const char* field : {"openLevelNumberBegin", "openLevelNumberEnd"}) {
        // Both fields get good numbers before one is spoilt. Since levels5_6.json exists, a reader
        // that took "5 " or "+5" as 5 would open it and change the controls, and the comparison
        // with shown would catch it.
        Field("openLevelNumberBegin").SetText("5");
        Field("openLevelNumberEnd").SetText("6");
        Field(field).SetText(GetParam().text);
        Get<platform::Button>("Canvas/open").Click();
        EXPECT_EQ(Creator().ReadControls().tier, shown);
        EXPECT_NE(Status().find(field), std::string::npos) << Status();
    }
}

// 2147483648 is one past the largest signed 32-bit integer, so it tests overflow; the other texts
// test the form of the number.
INSTANTIATE_TEST_SUITE_P(Texts, BadNumberTest,
                         ::testing::Values(BadNumberCase{"Empty", ""}, BadNumberCase{"Decimal", "1.5"},
                                           BadNumberCase{"PastTheLargest", "2147483648"},
                                           BadNumberCase{"Word", "five"}, BadNumberCase{"LoneMinus", "-"},
                                           BadNumberCase{"TrailingSpace", "5 "},
                                           BadNumberCase{"LeadingPlus", "+5"}),
                         testing_support::CaseName());

// The step size takes decimals but never a text that is no finite number (the file would not hold it) or a
// size the game cannot build.
TEST_F(LevelCreatorTest, AStepSizeThatIsNoFiniteNumberStopsSave) {
    // The texts fail in different ways: some are no number at all, 1e999 is too large for a float,
    // nan and inf are not finite, and 3,5 has a comma for its point. 0, -3 and 1000 are finite but
    // out of range.
    for (const char* text : {"", "abc", "1e999", "nan", "inf", "3,5", "0", "-3", "1000"}) {
        Field("levelStepSize").SetText(text);
        EXPECT_FALSE(Creator().Save()) << text;
        EXPECT_EQ(Files(), std::vector<std::string>{}) << text;
        EXPECT_NE(Status().find("levelStepSize"), std::string::npos) << Status();
    }
}

// Each number is valid by itself and only their order is wrong. A range of one number is accepted,
// as the save to levels1_1.json shows.
TEST_F(LevelCreatorTest, ARangeThatRunsBackwardsIsNotSaved) {
    Field("levelNumberBegin").SetText("6");
    Field("levelNumberEnd").SetText("5");
    EXPECT_FALSE(Creator().Save());
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_NE(Status().find("levelNumberBegin 6 is above levelNumberEnd 5"), std::string::npos) << Status();
}

TEST_F(LevelCreatorTest, AMissingOrUnreadableFileLeavesEveryControl) {
    // This is well-formed JSON with a text where the step count belongs, so it is the value that
    // must be refused; levels8_9.json does not exist at all.
    std::ofstream(Folder() / "levels3_4.json") << "{\"levelSteps\": \"many\"}";
    // Sets a weight by hand before the controls are read, so a failed open that put every control
    // back to a default would show.
    Slider("brickGhostSlider").SetValue(2);
    const LevelTierDataSet shown = *Creator().ReadControls().tier;
    for (auto [begin, end] : {std::pair{8, 9}, std::pair{3, 4}}) {
        EXPECT_FALSE(Creator().OpenLevel(begin, end));
        EXPECT_EQ(Creator().ReadControls().tier, shown);
        EXPECT_NE(Status().find("levels" + std::to_string(begin) + "_" + std::to_string(end)),
                  std::string::npos)
            << Status();
    }
}

TEST_F(LevelCreatorTest, AMissingFolderIsAClearMessageAndNoStrayFile) {
    std::filesystem::remove_all(std::filesystem::path(work_.Path()) / "Assets");
    EXPECT_FALSE(Creator().Save());
    EXPECT_NE(Status().find("no folder Assets/Resources/Levels"), std::string::npos) << Status();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(work_.Path()) / "Assets"));
    // Counts what lies directly in the work folder. With Assets removed it must be empty, so a
    // file saved there under another name would show too.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(work_.Path())) ++entries;
    EXPECT_EQ(entries, 0u);
}

// A bar is as tall as the share printed under it: the weights of a group split the room above the group's
// base between them, however large they are.
TEST_F(LevelCreatorTest, BarsAreAsTallAsTheSharesTheyPrint) {
    // Gives a bar's height as its vertical scale, checking on the way that its width is unchanged.
    const auto bar = [&](const char* name) {
        const platform::Object& o =
            *app_->CurrentScene().Find(std::string("Canvas/Bars/") + name + "SliderBar");
        EXPECT_EQ(o.LocalScale().x, 1);
        return o.LocalScale().y;  // the bar's full room is a scale of 10
    };
    LevelTierDataSet tier;
    tier.enemySpike = 1;
    tier.enemySpikeNo = 3;
    // A default record has a weight for "no brick"; clearing it leaves 25 and 75 as the whole
    // group. The bomb's share is then 25 / 100, and a quarter of the full 10 is a height of 2.5.
    tier.brickNo = 0;
    tier.brickBomb = 25;
    tier.brickStandard = 75;
    Creator().ShowTier(tier);
    Frames(1);
    EXPECT_EQ(Get<platform::Label>("Canvas/Bars/enemySpikeSliderShare").text, "25 %");
    EXPECT_EQ(Get<platform::Label>("Canvas/enemySpikeNoSliderRowShare").text, "75 %");
    EXPECT_FLOAT_EQ(bar("enemySpike"), 2.5f);
    EXPECT_FLOAT_EQ(bar("enemySpikeNo"), 7.5f);
    EXPECT_FLOAT_EQ(bar("brickBomb"), 2.5f) << "a weight of 25 takes its share, not 25 units of height";
    EXPECT_FLOAT_EQ(bar("brickStandard"), 7.5f);
    // The tier leaves both power-up weights at 0, so there is no total to divide by: the label
    // shows a dash and the bar has no height.
    EXPECT_EQ(Get<platform::Label>("Canvas/Bars/powerupFireSliderShare").text, "-")
        << "a group without weight";
    EXPECT_EQ(bar("powerupFire"), 0);
    // The value label prints the weight itself, 3, where the share label prints 75 %.
    EXPECT_EQ(Get<platform::Label>("Canvas/enemySpikeNoSliderValue").text, "3");
}

// The game takes up to 10,000 steps and weights up to 1,000,000, more than the sliders' usual scales (400 and
// 10): a file of such values opens with every value shown and saves back the same numbers.
TEST_F(LevelCreatorTest, ValuesPastTheSlidersScaleAreShownAndSavedBack) {
    LevelTierDataSet tier = DistinctTier();
    // Twice the step slider's usual 400. The bomb's 25 is past the usual 10, and 1000000 is the
    // largest weight the game takes.
    tier.levelSteps = 800;
    tier.brickBomb = 25;
    tier.powerupFire = 1000000;
    WriteTierFileIn(Folder(), tier);
    ASSERT_TRUE(Creator().OpenLevel(5, 6));
    Frames(1);
    // A slider held to its usual scale would give 400 here and 10 for the bomb, and the save below
    // would write those instead of the file's numbers.
    EXPECT_EQ(Slider("levelStepsLengthSlider").Value(), 800);
    EXPECT_EQ(Get<platform::Label>("Canvas/StepsValue").text, "800");
    EXPECT_EQ(Slider("brickBombSlider").Value(), 25);
    EXPECT_EQ(Get<platform::Label>("Canvas/brickBombSliderValue").text, "25");

    std::filesystem::remove(Folder() / "levels5_6.json");
    ASSERT_TRUE(Creator().Save());
    const auto saved = ParseLevelFile(Read("levels5_6.json"), "saved");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->levelSteps, 800);
    EXPECT_EQ(saved->brickBomb, 25);
    EXPECT_EQ(saved->powerupFire, 1000000);
}

}  // namespace
