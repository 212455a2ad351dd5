/*
 * Sums the outcomes of single levels and derives shares and means from those sums only when asked.
 * Because a tally holds plain sums and no averages, tallies gathered apart can be merged and still
 * weigh every run alike.
 */
#include "game/autopilot/level_outcome.h"

void OutcomeTally::Add(const LevelOutcome& outcome) {
    ++runs;
    tries += outcome.tries;
    deaths += outcome.deaths;
    for (std::size_t c = 0; c < deathsBy.size(); ++c) deathsBy[c] += outcome.deathsBy[c];
    stars += outcome.stars;
    // An unfinished run has already counted its tries, deaths and stars; its time stays out of the
    // mean.
    if (!outcome.finished) return;
    ++finished;
    finishSeconds += outcome.seconds;
}

void OutcomeTally::Merge(const OutcomeTally& other) {
    runs += other.runs;
    finished += other.finished;
    tries += other.tries;
    deaths += other.deaths;
    for (std::size_t c = 0; c < deathsBy.size(); ++c) deathsBy[c] += other.deathsBy[c];
    stars += other.stars;
    finishSeconds += other.finishSeconds;
}

std::optional<double> OutcomeTally::FinishedShare() const {
    if (runs == 0) return std::nullopt;
    // The cast comes before the division: 3 finished of 4 runs gives 0.75, where whole numbers
    // would give 0.
    return static_cast<double>(finished) / runs;
}

std::optional<double> OutcomeTally::DeathsPerTry() const {
    if (tries == 0) return std::nullopt;
    return static_cast<double>(deaths) / tries;
}

std::optional<double> OutcomeTally::DeathsPerTry(DeathCause cause) const {
    if (tries == 0) return std::nullopt;
    return static_cast<double>(deathsBy[static_cast<std::size_t>(cause)]) / tries;
}

std::optional<double> OutcomeTally::StarsPerRun() const {
    if (runs == 0) return std::nullopt;
    return static_cast<double>(stars) / runs;
}

std::optional<double> OutcomeTally::MeanSeconds() const {
    if (finished == 0) return std::nullopt;
    return finishSeconds / finished;
}
