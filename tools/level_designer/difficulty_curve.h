// The difficulty curve: the autopilot plays every level of a range of the tier table (breathers too) over
// consecutive seeds, for each line asked for (a skill under a profile), and the share of runs finished is
// gathered per level and per tier. A tier here is a record of the table, and its share is that of its
// ordinary (odd) levels inside the range: breathers are told apart, since a level of stars is never lost.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/autopilot/level_outcome.h"
#include "game/autopilot/skill.h"
#include "game/levelgen/level_tier_data_set.h"
#include "tools/level_designer/preview_plan.h"

struct CurveLine {
    Skill skill = Skill::Perfect;
    PreviewProfile profile = PreviewProfile::Easy;
    std::vector<OutcomeTally> levels;  // levels[i]: level first + i
};

struct DifficultyCurve {
    std::int32_t first = 1, last = 1;
    std::vector<CurveLine> lines;
    std::vector<LevelTierDataSet> table;  // the tiers played

    // The levels of the range that a record of the table serves, ordinary ones only, in order.
    [[nodiscard]] std::vector<std::int32_t> TierLevels(std::size_t tier) const;
    // The line's runs over those levels.
    [[nodiscard]] OutcomeTally TierTally(const CurveLine& line, std::size_t tier) const;
    // The line's runs over every ordinary level of the range.
    [[nodiscard]] OutcomeTally OrdinaryTally(const CurveLine& line) const;
    // The table as the command line prints it: a row per level, then a row per tier, a column per line.
    [[nodiscard]] std::string Text() const;
};

// The levels of one tier play the same layout from the same seed, so each level plays from seeds of its
// own: the curve's seed s plays level L from s + 1000 × (L − 1).
inline constexpr std::uint64_t kSeedsPerLevel = 1000;
[[nodiscard]] std::uint64_t RunSeed(std::uint64_t seed, std::int32_t level);

// A breather level: an even level number.
[[nodiscard]] inline bool IsBreather(std::int32_t level) {
    return level % 2 == 0;
}

// The line's name as the legend and the table show it: "casual easy".
[[nodiscard]] std::string LineName(const CurveLine& line);

struct CurveRequest {
    std::int32_t first = 1, last = 40;
    std::vector<Skill> skills;
    std::vector<PreviewProfile> profiles;
    int runs = 5;  // seeds per level
    std::uint64_t firstSeed = 1;
};

// Told of every run as it ends.
using CurveRunSeen = std::function<void(Skill, PreviewProfile, std::uint64_t seed, const LevelOutcome&)>;

// Plays the curve over the table; each run is a level as a player gets it, up to kTriesPerRun tries.
[[nodiscard]] DifficultyCurve PlayCurve(const std::vector<LevelTierDataSet>& table,
                                        const CurveRequest& request, const CurveRunSeen& seen = {});
// The lines of the request, each with a tally per level, none played yet.
[[nodiscard]] DifficultyCurve EmptyCurve(const std::vector<LevelTierDataSet>& table,
                                         const CurveRequest& request);
// Adds a run to its line and level; a run of a line or level the curve has not is left out.
void AddRun(DifficultyCurve& curve, Skill skill, PreviewProfile profile, const LevelOutcome& run);
