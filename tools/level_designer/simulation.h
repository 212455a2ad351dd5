// How hard a tier plays: the autopilot's trials of it (PlayLevel, game/autopilot/level_trial.h) at each skill
// under each of the game's three profiles, tallied per skill and profile (level_outcome.h) into the share of
// runs finished, the deaths a try and by cause, the stars taken and the mean time of the finished tries. A
// trial travels between processes as one JSON line.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/autopilot/level_outcome.h"
#include "game/autopilot/level_trial.h"
#include "game/autopilot/skill.h"
#include "tools/level_designer/preview_plan.h"

// The profiles a player meets; "none" is no profile the game plays.
inline constexpr std::array<PreviewProfile, 3> kSimulatedProfiles = {
    PreviewProfile::Easy, PreviewProfile::Medium, PreviewProfile::Hard};
inline constexpr int kTriesPerRun = 3;  // a run is a level played as a player would: up to three tries

class SimulationTable {
public:
    void Add(Skill skill, PreviewProfile profile, const LevelOutcome& trial);
    [[nodiscard]] const OutcomeTally& Row(Skill skill, PreviewProfile profile) const;
    // The table as the command line prints it, one line a skill and profile played under a heading.
    [[nodiscard]] std::string Text() const;

private:
    std::array<std::array<OutcomeTally, 4>, kSkills.size()> rows_{};  // by Skill, then PreviewProfile
};

// The cells of a row as the screen and the command line show them, or "-" before there is anything to show:
// the share finished "96 %", deaths a try "0.12" (all, or of one cause), stars a run "12.4", the mean time
// of the finished tries "24.3 s".
std::string ShareCell(const OutcomeTally& row);
std::string DeathsCell(const OutcomeTally& row);
std::string CauseCell(const OutcomeTally& row, DeathCause cause);
std::string StarsCell(const OutcomeTally& row);
std::string SecondsCell(const OutcomeTally& row);

struct TrialRecord {
    Skill skill;
    PreviewProfile profile;
    std::uint64_t seed;
    LevelOutcome trial;
};
std::string TrialLine(const TrialRecord& record);
// A line TrialLine wrote, or nothing for anything else.
std::optional<TrialRecord> ReadTrialLine(const std::string& line);
