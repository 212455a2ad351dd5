/*
 * Checks a difficulty curve's arithmetic on hand-made runs, then the curve's screen in the
 * designer with runs played by workers. The first test builds an empty curve from a two-tier
 * table, adds runs one at a time and compares the tallies for a level, a tier and the whole line
 * with shares worked out by hand. The second clicks from the designer's screen to the curve's,
 * steps frames until the view stops running, checks the runs and clicks back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "designer_fixture.h"
#include "platform/ui/button.h"
#include "support/tiers.h"
#include "tools/level_designer/curve_view.h"
#include "tools/level_designer/difficulty_curve.h"

namespace {

// A made-up run: a finish takes one try, no deaths and 10 seconds; a failure takes three tries,
// dies in each and has no time.
LevelOutcome Finish(std::int32_t level, bool finished) {
    LevelOutcome run;
    run.level = level;
    run.tries = finished ? 1 : 3;
    run.deaths = finished ? 0 : 3;
    run.finished = finished;
    run.seconds = finished ? 10 : 0;
    return run;
}

// Two tiers: tier numbers 1 and 2 (levels 1 to 4), and 3 on (levels 5 and after). Over levels 1 to 6 the
// first tier's ordinary levels are 1 and 3, the second's 5; breathers count in neither.
TEST(DifficultyCurveTest, ATiersShareIsThatOfItsOrdinaryLevelsInTheRange) {
    const std::vector<LevelTierDataSet> table = {testing_support::RangeTier(1, 2, 10),
                                                 testing_support::RangeTier(3, 100, 10)};
    DifficultyCurve curve = EmptyCurve(table, {1, 6, {Skill::Casual}, {PreviewProfile::Easy}, 2, 1});
    // The ordinary levels finish 2 of 2 on level 1, 1 of 2 on level 3 and 0 of 2 on level 5: 3/4
    // for the first tier, 0/2 for the second, 3/6 for the line. Counting breathers 2 and 4 would
    // make the first tier 5/8.
    const std::pair<std::int32_t, std::vector<bool>> runs[] = {{1, {true, true}},   {2, {false, false}},
                                                               {3, {true, false}},  {4, {true, true}},
                                                               {5, {false, false}}, {6, {true, true}}};
    for (const auto& [level, finished] : runs)
        for (const bool f : finished) AddRun(curve, Skill::Casual, PreviewProfile::Easy, Finish(level, f));
    AddRun(curve, Skill::Casual, PreviewProfile::Easy, Finish(7, false));  // outside the range: left out
    AddRun(curve, Skill::Novice, PreviewProfile::Easy, Finish(1, false));  // no such line: left out

    ASSERT_EQ(curve.lines.size(), 1u);
    const CurveLine& line = curve.lines[0];
    EXPECT_EQ(curve.TierLevels(0), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(curve.TierLevels(1), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(curve.TierTally(line, 0).runs, 4);
    EXPECT_DOUBLE_EQ(*curve.TierTally(line, 0).FinishedShare(), 0.75);
    EXPECT_DOUBLE_EQ(*curve.TierTally(line, 1).FinishedShare(), 0);
    EXPECT_DOUBLE_EQ(*curve.OrdinaryTally(line).FinishedShare(), 0.5);
    EXPECT_EQ(line.levels[0].runs, 2) << "level 1 got its two runs, the novice's went nowhere";
    // The index counts from the range's first level, so this is level 2: a breather keeps its own
    // tally though the shares leave it out.
    EXPECT_EQ(line.levels[1].finished, 0);
    EXPECT_NE(curve.Text().find("    2  breather"), std::string::npos) << curve.Text();
}

class CurveButtonTest : public DesignerFixture {};

// The Curve button opens the curve's screen, whose workers are the designer program itself; Designer goes
// back.
TEST_F(CurveButtonTest, OpensTheCurvePlayedByItsWorkersAndGoesBack) {
    DesignerSession::Current().program = PLUMMET_DESIGNER;
    Get<platform::Button>("Canvas/Curve").Click();
    Frames(2);
    ASSERT_EQ(app_->CurrentScene().Name(), kCurveScene);
    auto& view = Get<CurveView>("Canvas/Curve");
    ASSERT_TRUE(view.Running());
    // If the runs never end, the wait stops after two minutes and the checks below fail, rather
    // than the test hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (view.Running() && std::chrono::steady_clock::now() < deadline) {
        Frames(1);
        // Leaves processor time to the workers between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Frames(1);
    ASSERT_EQ(view.Curve().lines.size(), kSkills.size());
    for (const CurveLine& line : view.Curve().lines) {
        ASSERT_EQ(line.levels.size(), 40u) << LineName(line);
        for (const OutcomeTally& level : line.levels) EXPECT_EQ(level.runs, 5) << LineName(line);
    }
    EXPECT_NE(app_->CurrentScene().Find("Canvas/Curve/Plot"), nullptr);
    Get<platform::Button>("Canvas/Designer").Click();
    Frames(2);
    EXPECT_EQ(app_->CurrentScene().Name(), kLevelDesignerScene);
}

}  // namespace
