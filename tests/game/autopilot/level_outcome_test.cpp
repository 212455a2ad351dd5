#include "game/autopilot/level_outcome.h"

#include <gtest/gtest.h>

namespace {

LevelOutcome Played(bool finished, double seconds, int deaths) {
    LevelOutcome o;
    o.tries = deaths + (finished ? 1 : 0);
    o.deaths = deaths;
    o.finished = finished;
    o.seconds = seconds;
    return o;
}

// The mean time counts the runs that finished and no others: a run that died out keeps whatever time its
// last try reached, and that must not pull the mean.
TEST(OutcomeTallyTest, TheMeanTimeIsOverTheFinishedRunsAlone) {
    OutcomeTally tally;
    EXPECT_FALSE(tally.MeanSeconds()) << "no run yet";
    tally.Add(Played(false, 99, 3));
    EXPECT_FALSE(tally.MeanSeconds()) << "no run finished";
    tally.Add(Played(true, 10, 0));
    tally.Add(Played(true, 20, 1));
    ASSERT_TRUE(tally.MeanSeconds());
    EXPECT_DOUBLE_EQ(*tally.MeanSeconds(), 15);
    EXPECT_DOUBLE_EQ(*tally.FinishedShare(), 2.0 / 3);
    EXPECT_DOUBLE_EQ(*tally.DeathsPerTry(), 4.0 / 6);

    OutcomeTally other;
    other.Add(Played(true, 30, 0));
    tally.Merge(other);
    EXPECT_DOUBLE_EQ(*tally.MeanSeconds(), 20) << "merged: (10 + 20 + 30) / 3";
}

}  // namespace
