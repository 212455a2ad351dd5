/*
 * Checks that the preview pane plans the level the controls describe and that the game then builds
 * the same one. The tests set a tier, a seed and a profile through the controls, run a frame so
 * the preview plans again, and read its plan. For a play, the planned positions are compared with
 * those of the objects in the game's scene. That works only with pieces that stay still and with
 * both lists in the same order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "designer_fixture.h"
#include "game/levelgen/level_planner.h"
#include "platform/ui/button.h"
#include "support/tiers.h"

namespace {

class LevelPreviewTest : public DesignerFixture {
protected:
    // Pieces that stay where they are placed, so the game's layout can be laid over the preview's.
    static LevelTierDataSet StillTier() {
        // Sixty steps of 2.5 make a level 150 units deep, enough for the more than ten bricks the
        // play test asks for.
        LevelTierDataSet tier = testing_support::StillPiecesTier(60, 2.5f);
        tier.levelRangeFirst = 3;
        tier.levelRangeLast = 4;
        return tier;
    }
    LevelPreview& Preview() { return Get<LevelPreview>("Canvas/Preview"); }

    // The world places of the objects in play with this tag, in creation order.
    std::vector<platform::Vec2> Placed(const char* tag) {
        // Only root objects are searched. StartPad is skipped because the planned bricks it would
        // be compared with do not include it.
        std::vector<platform::Vec2> places;
        for (platform::Object* o : app_->CurrentScene().Roots())
            if (o->Tag() == tag && o->Name() != "StartPad") places.push_back(o->Position().XY());
        return places;
    }
};

// Keeps both kinds of brick in plan order, since the play test matches them by index with the
// objects tagged Brick.
std::vector<platform::Vec2> PlannedBricks(const LevelPlan& plan) {
    std::vector<platform::Vec2> places;
    for (const Placement& p : plan.pieces)
        if (p.piece == Piece::Brick || p.piece == Piece::BrickBreakable) places.push_back(p.position);
    return places;
}

TEST_F(LevelPreviewTest, RedrawsWithinAFrameOfAChange) {
    Creator().ShowTier(StillTier());
    Frames(1);
    const std::size_t before = Preview().Plan().pieces.size();
    Slider("levelStepsLengthSlider").SetValue(120);
    Frames(1);
    EXPECT_GT(Preview().Plan().pieces.size(), before);
    // This is a copy, so it still holds the old layout after the new seed makes the preview plan
    // again.
    const LevelPlan seven = Preview().Plan();
    Field("Seed").SetText("8");
    Frames(1);
    EXPECT_NE(PlannedBricks(Preview().Plan()), PlannedBricks(seven));
    Get<platform::Button>("Canvas/Profiles/easy").Click();
    Frames(1);
    // PlannedTier gives the tier before the profile is applied: its 120 steps become 66 once
    // scaled for easy.
    EXPECT_EQ(ScaledTier(*Preview().PlannedTier(), PreviewProfile::Easy).levelSteps, 66);
    EXPECT_EQ(Preview().PlannedSeed(), 8u);
}

TEST_F(LevelPreviewTest, KeepsTheLastLevelWhileAFieldIsNoNumber) {
    Creator().ShowTier(StillTier());
    Frames(1);
    const auto planned = PlannedBricks(Preview().Plan());
    // Two fields are bad at once; the old plan must stay, and the caption must name levelStepSize.
    Field("levelStepSize").SetText("x");
    Field("Seed").SetText("-1");
    Frames(1);
    EXPECT_EQ(PlannedBricks(Preview().Plan()), planned);
    EXPECT_NE(Get<platform::Label>("Canvas/PreviewCaption").text.find("levelStepSize"), std::string::npos);
}

// Play builds the tier in the game's own scene with the pane's profile and seed: the bricks and the finish
// line stand where the preview drew them.
TEST_F(LevelPreviewTest, APlayBuildsTheLayoutThePreviewShows) {
    for (const char* profile : {"none", "hard"}) {
        SCOPED_TRACE(profile);
        // The previous pass ended in the game's scene, so each profile starts by loading the
        // designer again.
        ASSERT_TRUE(app_->LoadScene(kLevelDesignerScene));
        Frames(1);
        Creator().ShowTier(StillTier());
        Get<platform::Button>(std::string("Canvas/Profiles/") + profile).Click();
        Field("Seed").SetText("7");
        Frames(1);
        // The plan is copied before Play, because the preview belongs to the scene that Play
        // leaves.
        const LevelPlan plan = Preview().Plan();
        ASSERT_GT(PlannedBricks(plan).size(), 10u);

        Get<platform::Button>("Canvas/Play").Click();
        // The finish line's appearance is the sign that the level is built; the wait gives up
        // after 120 frames.
        for (int i = 0; i < 120 && Placed("LEVEL COMPLETE").empty(); ++i) Frames(1);
        ASSERT_EQ(app_->CurrentScene().Name(), "Main");
        const auto bricks = Placed("Brick");
        const auto planned = PlannedBricks(plan);
        ASSERT_EQ(bricks.size(), planned.size());
        for (std::size_t i = 0; i < bricks.size(); ++i) {
            EXPECT_NEAR(bricks[i].x, planned[i].x, 1e-4f) << i;
            EXPECT_NEAR(bricks[i].y, planned[i].y, 1e-4f) << i;
        }
        ASSERT_EQ(Placed("LEVEL COMPLETE").size(), 1u);
        EXPECT_NEAR(Placed("LEVEL COMPLETE")[0].y, plan.finishLine.position.y, 1e-4f);
    }
}

}  // namespace
