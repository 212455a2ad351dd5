#include "game/pieces/fade_in_out.h"

#include <gtest/gtest.h>

#include "pieces_fixture.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace {

using namespace pieces_testing;
using platform::Color;

class FadeInOutTest : public PiecesScene {
protected:
    FadeInOut& Ghost() { return *Started(generation->PREFAB_BRICK_GHOST, {0, -3}).GetComponent<FadeInOut>(); }
    static bool Solid(const FadeInOut& f) { return f.CMP_col->IsEnabled(); }
    static float Alpha(const FadeInOut& f) { return f.CMP_spr->color.a; }
};

TEST_F(FadeInOutTest, StartsSolidWithTheTimerSomewhereInTheCycle) {
    StartWithPieces();
    float lowest = 3, highest = 0;
    for (int i = 0; i < 40; ++i) {
        const FadeInOut& f = *Copy(generation->PREFAB_BRICK_GHOST, {0, -3}).GetComponent<FadeInOut>();
        EXPECT_TRUE(Solid(f));
        EXPECT_FALSE(f.isGhosted);
        lowest = std::min(lowest, f.ghostTimer);
        highest = std::max(highest, f.ghostTimer);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 3);
    EXPECT_GT(highest - lowest, 1) << "spread over the cycle";
}

TEST_F(FadeInOutTest, GoesPassableInTheVeryFrameItsTimerGetsThereThenFadesOutAndBack) {
    StartWithPieces();
    FadeInOut& f = Ghost();
    f.CMP_spr->color = Color{1, 0, 0, 1};  // a tint the end of the phase replaces
    f.ghostTimer = 2.95f;                  // + 2 frames' time: 2.983, still solid
    Frame();
    EXPECT_TRUE(Solid(f));
    Frame();  // 3.017: a ghost now, still fully opaque
    EXPECT_FALSE(Solid(f));
    EXPECT_TRUE(f.isGhosted);
    EXPECT_EQ(f.ghostTimer, 0);
    EXPECT_EQ(f.CMP_spr->color, (Color{1, 0, 0, 1}));

    Frames(15);  // a quarter of the way
    EXPECT_NEAR(Alpha(f), 0.5f, 0.02f);
    EXPECT_EQ(f.CMP_spr->color.g, 1);
    Frames(15);  // the middle
    EXPECT_NEAR(Alpha(f), 0, 0.02f);
    EXPECT_FALSE(Solid(f));
    Frames(15);
    EXPECT_NEAR(Alpha(f), 0.5f, 0.02f);
    Frames(13);
    EXPECT_TRUE(f.isGhosted);
    // A whole second in (sixty frames' time summed in single precision may fall a hair short of it).
    int more = 0;
    for (; f.isGhosted && more < 4; ++more) Frame();
    EXPECT_LE(more, 3);
    EXPECT_TRUE(Solid(f));
    EXPECT_EQ(f.CMP_spr->color, (Color{1, 1, 1, 1}));
    EXPECT_NEAR(f.ghostTimer, 1, 0.02f);

    // Solid for (3 - 1) / 2 seconds.
    int solidFrames = 0;
    while (Solid(f) && solidFrames < 200) {
        Frame();
        ++solidFrames;
    }
    EXPECT_NEAR(solidFrames, 60, 1);
}

TEST_F(FadeInOutTest, ACycleNoLongerThanAPhaseLeavesOneSolidFrameBetween) {
    StartWithPieces();
    FadeInOut& f = Ghost();
    f.ghostEverySeconds = 1;
    f.ghostTimer = 1;
    Frame();
    ASSERT_TRUE(f.isGhosted);
    int solid = 0;
    for (int i = 0; i < 150; ++i) {
        Frame();
        solid += Solid(f) ? 1 : 0;
    }
    // Two phase ends in 150 frames, each followed by one solid frame.
    EXPECT_EQ(solid, 2);
}

}  // namespace
