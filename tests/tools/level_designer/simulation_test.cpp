/*
 * Checks tier simulation at three levels: the command called in process, the splitting of the
 * designer's flags, and the Simulate button with real child processes. The command tests write a
 * tier to a temporary JSON file, run RunSimulateCommand into a temporary stream and read that
 * stream back, either as JSON lines gathered into a SimulationTable or as the printed table. Tiers
 * that cannot be lost or cannot be won pin exact cells; a mixed tier checks the two forms of
 * output against each other.
 */
#include "tools/level_designer/simulation.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "designer_fixture.h"
#include "support/tiers.h"
#include "tools/level_designer/designer_flags.h"
#include "tools/level_designer/simulate_command.h"
#include "tools/level_designer/simulation_runner.h"

namespace {

using testing_support::HarmlessTier;

// A fall far longer than a try may last: no run reaches the finish line, every try is given up.
LevelTierDataSet EndlessTier() {
    LevelTierDataSet tier;
    tier.levelSteps = 400;
    tier.levelStepSize = 100;
    return tier;
}

// gtest builds a new fixture for each test, so dir_ and the tier file in it belong to one test
// alone.
class SimulateCommandTest : public ::testing::Test {
protected:
    // The preferences and Levels::tiers live outside the fixture. Without this reset, what one
    // test leaves in them would still be there for the next test in the same process.
    void TearDown() override {
        platform::Preferences::Instance().Reset();
        Levels::tiers.reset();
    }

    // Runs the command on the tier, one JSON line a run, and gathers the lines.
    std::vector<TrialRecord> Lines(const LevelTierDataSet& tier, int runs, std::optional<Skill> skill) {
        std::FILE* out = std::tmpfile();
        // With no profile given the command plays each of kSimulatedProfiles, so the records mix
        // profiles and a caller that wants one must filter. An empty skill means every skill in
        // the same way.
        SimulateRequest request{File(tier), runs, std::nullopt, true, skill};
        EXPECT_EQ(RunSimulateCommand(request, 1, out), 0);
        // The command leaves the stream at its end; going back to the start is also what C
        // requires between writing a stream and reading it.
        std::rewind(out);
        std::vector<TrialRecord> records;
        char line[1024];
        // Each read is parsed as a whole record, so a JSON line has to fit the buffer: 1022
        // characters and its newline. A longer one would reach ReadTrialLine in pieces.
        while (std::fgets(line, sizeof line, out)) {
            const auto record = ReadTrialLine(line);
            EXPECT_TRUE(record) << line;
            if (record) records.push_back(*record);
        }
        std::fclose(out);
        return records;
    }
    // Builds the table from the JSON lines instead of the printed text, so tests can look at the
    // tallies as numbers.
    SimulationTable Simulate(const LevelTierDataSet& tier, int runs, std::optional<Skill> skill = {}) {
        SimulationTable table;
        for (const TrialRecord& r : Lines(tier, runs, skill)) table.Add(r.skill, r.profile, r.trial);
        return table;
    }
    // The table as the command prints it.
    std::string Printed(const LevelTierDataSet& tier, int runs, PreviewProfile profile, Skill skill) {
        std::FILE* out = std::tmpfile();
        EXPECT_EQ(RunSimulateCommand({File(tier), runs, profile, false, skill}, 1, out), 0);
        std::rewind(out);
        std::string text;
        // The pieces are joined in text, so a line longer than this buffer still comes out whole,
        // unlike in Lines.
        char line[1024];
        while (std::fgets(line, sizeof line, out)) text += line;
        std::fclose(out);
        return text;
    }
    // Every call writes the same name in dir_, so a test that needs two tiers side by side needs
    // another name for one of them.
    std::string File(const LevelTierDataSet& tier) {
        const std::string file = dir_.File("tier.json");
        testing_support::WriteTierFile(file, tier);
        return file;
    }

    testing_support::TempDir dir_;
};

TEST_F(SimulateCommandTest, ATierThatCannotBeLostIsFinishedEveryTimeAtEverySkill) {
    const SimulationTable table = Simulate(HarmlessTier(30, 3), 4);
    for (const Skill skill : kSkills)
        for (const PreviewProfile profile : kSimulatedProfiles) {
            const OutcomeTally& row = table.Row(skill, profile);
            EXPECT_EQ(row.runs, 4);
            EXPECT_EQ(ShareCell(row), "100 %");
            EXPECT_EQ(DeathsCell(row), "0.00");
            // An assertion, not an expectation, because the next line dereferences the mean, which
            // is empty when no run finished.
            ASSERT_TRUE(row.MeanSeconds());
            EXPECT_GT(*row.MeanSeconds(), 0.5);
        }
}

TEST_F(SimulateCommandTest, ATierThatCannotBeWonIsNeverFinished) {
    const SimulationTable table = Simulate(EndlessTier(), 2, Skill::Perfect);
    for (const PreviewProfile profile : kSimulatedProfiles) {
        const OutcomeTally& row = table.Row(Skill::Perfect, profile);
        EXPECT_EQ(row.runs, 2);
        // Each run uses up its three tries, so 2 runs make 6. With a death in each, the deaths
        // cell is 6 / 6 = 1.00.
        EXPECT_EQ(row.tries, 6);
        EXPECT_EQ(ShareCell(row), "0 %");
        EXPECT_EQ(DeathsCell(row), "1.00") << "every try ends in a death";
        EXPECT_EQ(CauseCell(row, DeathCause::Other), "1.00") << "a try given up is no hazard's";
        EXPECT_EQ(SecondsCell(row), "-") << "no run to time";
    }
}

// Every kind of piece at hard, played by a novice: some runs finish and some die. The printed row is
// worked out again from the runs' own lines, the time over the finishing tries alone.
TEST_F(SimulateCommandTest, ThePrintedRowCountsTheRunsAsTheyWent) {
    const LevelTierDataSet tier = testing_support::EveryPieceTier(40, 2);
    const std::vector<TrialRecord> runs = Lines(tier, 12, Skill::Novice);
    int finished = 0, tries = 0, deaths = 0, stars = 0;
    // Indexed like trial.deathsBy, in the order of kDeathCauses; the expected cells below list the
    // causes in that same order.
    std::array<int, kDeathCauses.size()> causes{};
    double seconds = 0;
    for (const TrialRecord& r : runs) {
        // Lines plays every profile, while the printed row is for hard alone.
        if (r.profile != PreviewProfile::Hard) continue;
        tries += r.trial.tries;
        deaths += r.trial.deaths;
        stars += r.trial.stars;
        for (std::size_t c = 0; c < causes.size(); ++c) causes[c] += r.trial.deathsBy[c];
        // Each death costs a try, and only a finish leaves one without a death: 2 tries with 1
        // death is a finished run, 3 tries with 3 deaths is not.
        EXPECT_EQ(r.trial.finished, r.trial.deaths < r.trial.tries)
            << "a run ends at its finish or its last try";
        // Tries, deaths and stars count for every run, but the time only for those that finish, so
        // this check must come after those sums.
        if (!r.trial.finished) continue;
        ++finished;
        seconds += r.trial.seconds;
    }
    // Keeps the mean time below from dividing by zero.
    ASSERT_GT(finished, 0);
    // If every run finished, a mean over all runs would equal one over the finishing runs, and the
    // test could not tell them apart.
    ASSERT_LT(finished, 12) << "the tier must lose some runs";
    const auto fixed = [](const char* format, double v) {
        char text[32];
        std::snprintf(text, sizeof text, format, v);
        return std::string(text);
    };
    // This plays the runs a second time. The cells can match only because the tier, run count,
    // skill and the 1 passed to the command are the same as in Lines, and play repeats exactly for
    // them.
    const std::string printed = Printed(tier, 12, PreviewProfile::Hard, Skill::Novice);
    const std::string expected[] = {
        fixed("%.0f %%", 100.0 * finished / 12), fixed("%.2f", 1.0 * deaths / tries),
        fixed("%.2f", 1.0 * causes[0] / tries),  fixed("%.2f", 1.0 * causes[1] / tries),
        fixed("%.2f", 1.0 * causes[2] / tries),  fixed("%.2f", 1.0 * causes[3] / tries),
        fixed("%.1f", 1.0 * stars / 12),         fixed("%.1f s", seconds / finished)};
    // The row is found by its first three columns, so this text depends on their exact padding. It
    // is 25 characters long with the leading newline, which is the 25 used below to reach the
    // first cell after the run count.
    const std::size_t at = printed.find("\nnovice   hard     12    ");
    ASSERT_NE(at, std::string::npos) << printed;
    // The search for the row's end starts at at + 1, since at itself is the newline before the
    // row.
    std::istringstream cells(printed.substr(at + 25, printed.find('\n', at + 1) - at - 25));
    for (const std::string& want : expected) {
        std::string cell;
        cells >> cell;
        // Extraction stops at white space, so a cell such as "75 %" (9 runs of 12) arrives as two
        // words and is joined again with one space, whatever padding stood between the cells.
        if (want.find(' ') != std::string::npos) {
            std::string unit;
            cells >> unit;
            cell += " " + unit;
        }
        EXPECT_EQ(cell, want) << printed;
    }
}

TEST_F(SimulateCommandTest, AFileThatIsNoTierIsRefused) {
    SimulateRequest request{dir_.File("missing.json"), 1, std::nullopt, false, std::nullopt};
    EXPECT_EQ(RunSimulateCommand(request, 1, stdout), 2);
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // command opens the file. It is valid JSON but an array, which must be refused just like a
    // missing file.
    std::ofstream(dir_.File("bad.json")) << "[1, 2]";
    request.tierFile = dir_.File("bad.json");
    EXPECT_EQ(RunSimulateCommand(request, 1, stdout), 2);
}

TEST(DesignerFlagsTest, TakesItsOwnFlagsAndLeavesTheGamesAlone) {
    const DesignerFlags flags = SplitDesignerFlags({"--seed", "4", "--simulate", "a.json", "--runs", "7",
                                                    "--profile", "hard", "--json", "--skill", "expert"});
    ASSERT_TRUE(flags.error.empty()) << flags.error;
    ASSERT_TRUE(flags.simulate);
    EXPECT_EQ(flags.simulate->tierFile, "a.json");
    EXPECT_EQ(flags.simulate->runs, 7);
    EXPECT_EQ(flags.simulate->profile, PreviewProfile::Hard);
    EXPECT_TRUE(flags.simulate->json);
    EXPECT_EQ(flags.simulate->skill, Skill::Expert);
    // Arguments the splitter does not take are passed on in their order, a flag together with its
    // value.
    EXPECT_EQ(flags.gameArgs, (std::vector<std::string>{"--seed", "4"}));
    EXPECT_FALSE(SplitDesignerFlags({"--headless"}).simulate);
    // Without a command of the designer's own, --skill is the autopilot's.
    EXPECT_EQ(SplitDesignerFlags({"--autopilot", "--skill", "novice"}).gameArgs,
              (std::vector<std::string>{"--autopilot", "--skill", "novice"}));
}

// Without --skill the curve has a line for every skill, at easy unless --profile names another.
// With --skill it has a line for every profile of that skill, or a single line when --profile is
// given too.
TEST(DesignerFlagsTest, TheCurvesLinesAreEverySkillOrEveryProfileOfOne) {
    struct Case {
        std::vector<std::string> args;
        std::vector<Skill> skills;
        std::vector<PreviewProfile> profiles;
    };
    const std::vector<Skill> all(kSkills.begin(), kSkills.end());
    const std::vector<PreviewProfile> profiles(kSimulatedProfiles.begin(), kSimulatedProfiles.end());
    for (const Case& c : {Case{{"--curve", "1-40"}, all, {PreviewProfile::Easy}},
                          Case{{"--curve", "1-40", "--skill", "casual"}, {Skill::Casual}, profiles},
                          Case{{"--curve", "1-40", "--profile", "hard"}, all, {PreviewProfile::Hard}},
                          Case{{"--curve", "1-40", "--skill", "novice", "--profile", "medium"},
                               {Skill::Novice},
                               {PreviewProfile::Medium}}}) {
        const DesignerFlags flags = SplitDesignerFlags(c.args);
        ASSERT_TRUE(flags.curve) << flags.error;
        EXPECT_EQ(flags.curve->skills, c.skills);
        EXPECT_EQ(flags.curve->profiles, c.profiles);
    }
    const DesignerFlags flags = SplitDesignerFlags({"--curve", "3-7", "--runs", "2", "--out", "c.png"});
    ASSERT_TRUE(flags.curve) << flags.error;
    EXPECT_EQ(flags.curve->first, 3);
    EXPECT_EQ(flags.curve->last, 7);
    EXPECT_EQ(flags.curve->runs, 2);
    EXPECT_EQ(flags.curve->out, "c.png");
}

TEST(DesignerFlagsTest, SaysWhatIsWrong) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--simulate"}, "--simulate needs a value"},
        {{"--simulate", "a", "--runs", "0"}, "--runs needs a whole number"},
        {{"--simulate", "a", "--runs", "many"}, "--runs needs a whole number"},
        {{"--simulate", "a", "--profile", "none"}, "--profile needs easy, medium or hard"},
        {{"--runs", "5"}, "go with --simulate"},
        {{"--json"}, "go with --simulate"},
        {{"--simulate", "a", "--skill", "good"}, "--skill needs novice, casual, expert or perfect"},
        {{"--curve", "40-1"}, "--curve needs FIRST-LAST"},
        {{"--curve", "0-5"}, "--curve needs FIRST-LAST"},
        {{"--curve", "5"}, "--curve needs FIRST-LAST"},
        {{"--curve", "1-5x"}, "--curve needs FIRST-LAST"},
        {{"--out", "a.png"}, "--out goes with --curve"},
        {{"--simulate", "a", "--curve", "1-2"}, "one at a time"},
    };
    // Only part of the message is looked for, so the wording around it may change freely.
    for (const auto& [args, message] : cases)
        EXPECT_NE(SplitDesignerFlags(args).error.find(message), std::string::npos)
            << args.front() << " " << message;
}

class SimulateButtonTest : public DesignerFixture {};

// The workers are child processes of the designer program; the table fills in as their lines come.
TEST_F(SimulateButtonTest, FillsTheTableFromItsWorkers) {
    auto& runner = Get<SimulationRunner>("Canvas/Simulation");
    // The program, data folder and run count must be set before the click, since the workers are
    // already expected to be running right after it.
    runner.program = PLUMMET_DESIGNER;
    runner.dataDir = data_.Path();
    runner.runs = 3;
    Creator().ShowTier(HarmlessTier(30, 3));
    Get<platform::Button>("Canvas/Simulate").Click();
    ASSERT_TRUE(runner.Running());
    // Bounds the wait: if the workers hang, the loop ends after a minute and the checks below
    // fail. The short sleep leaves the processor to the child processes between frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (runner.Running() && std::chrono::steady_clock::now() < deadline) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One more frame after the last worker ends, before the table and labels are read.
    Frames(1);
    EXPECT_EQ(runner.Table().Row(Skill::Novice, PreviewProfile::Hard).runs, 3) << "every skill played";
    // The skill buttons choose whose rows the table shows.
    for (const Skill skill : kSkills) {
        Get<platform::Button>("Canvas/Simulation/Skills/" + std::string(SkillName(skill))).Click();
        Frames(1);
        EXPECT_EQ(runner.shown, skill);
        for (const char* profile : {"easy", "medium", "hard"}) {
            const std::string cell = std::string("Canvas/Simulation/") + profile;
            EXPECT_EQ(Get<platform::Label>(cell + "Finished").text, "100 %");
            EXPECT_EQ(Get<platform::Label>(cell + "Deaths").text, "0.00");
            EXPECT_EQ(Get<platform::Label>(cell + "spikeDeaths").text, "0.00");
            // The time depends on how the runs went, so the test asks only that there is one; "-"
            // is what SecondsCell gives when no run finished.
            EXPECT_NE(Get<platform::Label>(cell + "Time").text, "-");
        }
    }
    EXPECT_EQ(Get<platform::Label>("Canvas/Simulation/Progress").text, "seeds 1 to 3, 3 tries a run");
}

TEST_F(SimulateButtonTest, ControlsThatAreNoTierStartNothing) {
    auto& runner = Get<SimulationRunner>("Canvas/Simulation");
    runner.program = PLUMMET_DESIGNER;
    runner.dataDir = data_.Path();
    // Text where a number belongs: Start must refuse it before any worker runs, and the progress
    // label must name the field at fault.
    Field("levelStepSize").SetText("wide");
    EXPECT_FALSE(runner.Start());
    EXPECT_FALSE(runner.Running());
    EXPECT_NE(Get<platform::Label>("Canvas/Simulation/Progress").text.find("levelStepSize"),
              std::string::npos);
}

}  // namespace
