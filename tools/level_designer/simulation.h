// How hard a tier plays: the autopilot's trials of it (PlayLevel, game/autopilot/level_trial.h) under each of
// the game's three profiles, gathered per profile into the share of runs finished, the mean deaths and the
// mean time to the finish line of the runs that finished. A trial travels between processes as one JSON line.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/autopilot/level_trial.h"
#include "tools/level_designer/preview_plan.h"

// The profiles a player meets; "none" is no profile the game plays.
inline constexpr std::array<PreviewProfile, 3> kSimulatedProfiles = {
    PreviewProfile::Easy, PreviewProfile::Medium, PreviewProfile::Hard};
inline constexpr int kTriesPerRun = 3;  // a run is a level played as a player would: up to three tries

struct SimulationRow {
    int runs = 0;
    int finished = 0;
    int deaths = 0;
    double finishSeconds = 0;  // summed over the runs that finished

    [[nodiscard]] std::optional<double> FinishedShare() const;  // 0..1; nothing before the first run
    [[nodiscard]] std::optional<double> MeanDeaths() const;
    [[nodiscard]] std::optional<double> MeanSeconds() const;  // nothing until a run finished
};

class SimulationTable {
public:
    void Add(PreviewProfile profile, const LevelOutcome& trial);
    [[nodiscard]] const SimulationRow& Row(PreviewProfile profile) const;
    // The table as the command line prints it, one line a profile played under a heading.
    [[nodiscard]] std::string Text() const;

private:
    std::array<SimulationRow, 4> rows_{};  // indexed by PreviewProfile
};

// The cells of a row as the screen and the command line show them: "96 %", "0.12", "24.3 s", or "-".
std::string ShareCell(const SimulationRow& row);
std::string DeathsCell(const SimulationRow& row);
std::string SecondsCell(const SimulationRow& row);

struct TrialRecord {
    PreviewProfile profile;
    std::uint64_t seed;
    LevelOutcome trial;
};
std::string TrialLine(const TrialRecord& record);
// A line TrialLine wrote, or nothing for anything else.
std::optional<TrialRecord> ReadTrialLine(const std::string& line);
