/*
 * Tests the simulation at three levels: the command run in this process, the splitting of the
 * command line, and the designer's Simulate button with real child processes. The command tests
 * write a tier file, collect one JSON line per run and add them up in a SimulationTable, using
 * tiers whose outcome is certain so that exact cells can be expected. The button tests read the
 * same kind of results from labels, running frames until the workers are done.
 */
#include "tools/level_designer/simulation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "designer_fixture.h"
#include "support/tiers.h"
#include "tools/level_designer/designer_flags.h"
#include "tools/level_designer/simulate_command.h"
#include "tools/level_designer/simulation_runner.h"

namespace {

using testing_support::HarmlessTier;

// A fall far longer than a try may last: no run reaches the finish line, every try is given up.
LevelTierDataSet EndlessTier() {
    // Four hundred steps of 100 units make 40000 units, and the default record adds no bricks or
    // enemies, so time alone ends a try.
    LevelTierDataSet tier;
    tier.levelSteps = 400;
    tier.levelStepSize = 100;
    return tier;
}

// Runs the command without the designer's scene, so it needs only a folder for the tier file and a
// cleanup of process-wide state.
class SimulateCommandTest : public ::testing::Test {
protected:
    // The command runs inside the test process, so the shared preferences and tier table are reset
    // before the next test.
    void TearDown() override {
        platform::Preferences::Instance().Reset();
        Levels::tiers.reset();
    }

    // Runs the command on the tier, one JSON line a run, and gathers the lines.
    SimulationTable Simulate(const LevelTierDataSet& tier, int runs) {
        const std::string file = dir_.File("tier.json");
        testing_support::WriteTierFile(file, tier);
        // The temporary file has no name to clean up and is deleted when it is closed.
        std::FILE* out = std::tmpfile();
        // Leaving the profile empty runs all the simulated ones, so a table holds the given number
        // of runs for each profile.
        SimulateRequest request{file, runs, std::nullopt, true};
        EXPECT_EQ(RunSimulateCommand(request, 1, out), 0);
        // The stream was just written to; C requires a repositioning before the same stream is
        // read.
        std::rewind(out);
        SimulationTable table;
        char line[512];
        // A line must fit in 511 characters; a longer one would reach ReadTrialLine in pieces and
        // fail the check.
        while (std::fgets(line, sizeof line, out)) {
            const auto record = ReadTrialLine(line);
            EXPECT_TRUE(record) << line;
            // EXPECT_TRUE records a failure but goes on, so this test keeps an unreadable line
            // from being dereferenced while the remaining lines still count.
            if (record) table.Add(record->profile, record->trial);
        }
        std::fclose(out);
        return table;
    }

    testing_support::TempDir dir_;
};

TEST_F(SimulateCommandTest, ATierThatCannotBeLostIsFinishedEveryTime) {
    const SimulationTable table = Simulate(HarmlessTier(30, 3), 4);
    for (const PreviewProfile profile : kSimulatedProfiles) {
        const SimulationRow& row = table.Row(profile);
        EXPECT_EQ(row.runs, 4);
        EXPECT_EQ(ShareCell(row), "100 %");
        EXPECT_EQ(DeathsCell(row), "0.00");
        // The mean is optional, as a row without a finished run has none, so its presence is
        // asserted before it is read.
        ASSERT_TRUE(row.MeanSeconds());
        EXPECT_GT(*row.MeanSeconds(), 0.5);
    }
}

TEST_F(SimulateCommandTest, ATierThatCannotBeWonIsNeverFinished) {
    const SimulationTable table = Simulate(EndlessTier(), 2);
    for (const PreviewProfile profile : kSimulatedProfiles) {
        const SimulationRow& row = table.Row(profile);
        EXPECT_EQ(row.runs, 2);
        EXPECT_EQ(ShareCell(row), "0 %");
        // Each of the two runs uses up its three tries: six lost tries over two runs give 3.00.
        EXPECT_EQ(DeathsCell(row), "3.00") << "every try counts";
        EXPECT_EQ(SecondsCell(row), "-") << "no run to time";
    }
}

// Exit code 2 covers both a file that does not exist and one that is valid JSON but an array
// rather than a tier record.
TEST_F(SimulateCommandTest, AFileThatIsNoTierIsRefused) {
    SimulateRequest request{dir_.File("missing.json"), 1, std::nullopt, false};
    EXPECT_EQ(RunSimulateCommand(request, 1, stdout), 2);
    std::ofstream(dir_.File("bad.json")) << "[1, 2]";
    request.tierFile = dir_.File("bad.json");
    EXPECT_EQ(RunSimulateCommand(request, 1, stdout), 2);
}

// The simulation flags sit between and after the game's own, and the game's arguments must come
// out in their order with their values. Without --simulate the request stays empty.
TEST(DesignerFlagsTest, TakesItsOwnFlagsAndLeavesTheGamesAlone) {
    const DesignerFlags flags = SplitDesignerFlags(
        {"--seed", "4", "--simulate", "a.json", "--runs", "7", "--profile", "hard", "--json"});
    ASSERT_TRUE(flags.error.empty()) << flags.error;
    ASSERT_TRUE(flags.simulate);
    EXPECT_EQ(flags.simulate->tierFile, "a.json");
    EXPECT_EQ(flags.simulate->runs, 7);
    EXPECT_EQ(flags.simulate->profile, PreviewProfile::Hard);
    EXPECT_TRUE(flags.simulate->json);
    EXPECT_EQ(flags.gameArgs, (std::vector<std::string>{"--seed", "4"}));
    EXPECT_FALSE(SplitDesignerFlags({"--headless"}).simulate);
}

// Each message is matched as a part of the error, so the wording around it may change. The last
// two cases use flags that mean nothing without --simulate.
TEST(DesignerFlagsTest, SaysWhatIsWrong) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--simulate"}, "--simulate needs a value"},
        {{"--simulate", "a", "--runs", "0"}, "--runs needs a whole number"},
        {{"--simulate", "a", "--runs", "many"}, "--runs needs a whole number"},
        {{"--simulate", "a", "--profile", "none"}, "--profile needs easy, medium or hard"},
        {{"--runs", "5"}, "go with --simulate"},
        {{"--json"}, "go with --simulate"},
    };
    for (const auto& [args, message] : cases)
        EXPECT_NE(SplitDesignerFlags(args).error.find(message), std::string::npos)
            << args.front() << " " << message;
}

class SimulateButtonTest : public DesignerFixture {};

// The workers are child processes of the designer program; the table fills in as their lines come.
TEST_F(SimulateButtonTest, FillsTheTableFromItsWorkers) {
    auto& runner = Get<SimulationRunner>("Canvas/Simulation");
    runner.program = PLUMMET_DESIGNER;
    runner.dataDir = data_.Path();
    runner.runs = 3;
    Creator().ShowTier(HarmlessTier(30, 3));
    Get<platform::Button>("Canvas/Simulate").Click();
    // Checked right after the click; if nothing had started, the loop below would end at once and
    // only the labels would fail.
    ASSERT_TRUE(runner.Running());
    // The workers run in real time, not in headless frames, so the limit is a clock of 60 seconds.
    // The short sleep leaves them processor time between frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (runner.Running() && std::chrono::steady_clock::now() < deadline) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One more frame after the runner stops lets the labels show the final results.
    Frames(1);
    for (const char* profile : {"easy", "medium", "hard"}) {
        EXPECT_EQ(Get<platform::Label>(std::string("Canvas/Simulation/") + profile + "Finished").text,
                  "100 %");
        EXPECT_EQ(Get<platform::Label>(std::string("Canvas/Simulation/") + profile + "Deaths").text, "0.00");
    }
    // A result of 0 from rfind with position 0 means the text starts with these words; what
    // follows them is left open.
    EXPECT_EQ(Get<platform::Label>("Canvas/Simulation/Progress").text.rfind("3 runs a profile", 0), 0u);
}

TEST_F(SimulateButtonTest, ControlsThatAreNoTierStartNothing) {
    auto& runner = Get<SimulationRunner>("Canvas/Simulation");
    runner.program = PLUMMET_DESIGNER;
    runner.dataDir = data_.Path();
    // A step size that is no number must stop the runner before any worker starts, with the field
    // named in the progress line.
    Field("levelStepSize").SetText("wide");
    EXPECT_FALSE(runner.Start());
    EXPECT_FALSE(runner.Running());
    EXPECT_NE(Get<platform::Label>("Canvas/Simulation/Progress").text.find("levelStepSize"),
              std::string::npos);
}

}  // namespace
