// How the autopilot's play of one level went (LevelOutcome), and a tally of many (OutcomeTally): the run's
// summary, the designer's Simulate table and the difficulty curve all count the same way. A run is one
// level played up to its tries; the time is that of the finishing try, so a mean over the runs that
// finished is a mean over finished tries only.
#pragma once

#include <cstdint>
#include <optional>

#include "game/autopilot/death_cause.h"

struct LevelOutcome {
    std::int32_t level = 0;
    int tries = 0;  // tries started at this level
    int deaths = 0;
    DeathsByCause deathsBy{};
    int stars = 0;  // stars taken, over all its tries
    bool finished = false;
    double seconds = 0;  // game seconds from the release to the finish line, on the finishing try
};

struct OutcomeTally {
    int runs = 0;
    int finished = 0;
    int tries = 0;
    int deaths = 0;
    DeathsByCause deathsBy{};
    int stars = 0;
    double finishSeconds = 0;  // summed over the runs that finished

    void Add(const LevelOutcome& outcome);
    void Merge(const OutcomeTally& other);
    // Nothing before the first run (or try); the mean time nothing until a run finished.
    [[nodiscard]] std::optional<double> FinishedShare() const;  // 0..1
    [[nodiscard]] std::optional<double> DeathsPerTry() const;
    [[nodiscard]] std::optional<double> DeathsPerTry(DeathCause cause) const;
    [[nodiscard]] std::optional<double> StarsPerRun() const;
    [[nodiscard]] std::optional<double> MeanSeconds() const;
};
