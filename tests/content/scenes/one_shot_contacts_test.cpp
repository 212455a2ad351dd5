/*
 * Drops the ball onto a finish line, a star or a fire power-up at a slow frame rate and checks
 * that the contact takes effect once. Each case names a template and the exact haptic pulses,
 * level completions, stars and chimes one meeting may cause. The test repeats the fall from
 * several heights, on a newly opened level each time, so the contact lands at different moments of
 * a frame.
 */
#include <gtest/gtest.h>

#include "content/scenes/game_scene_fixture.h"
#include "content/sound/sounds.h"
#include "game/common/ball_states.h"
#include "game/flow/main.h"
#include "game/pieces/coin.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/core/settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/services.h"
#include "support/case_name.h"

namespace {

struct OneShotCase {
    const char* name;
    const char* piece;  // the template
    int pulses;
    int completions;
    int stars;
    int chimes;
};

class OneShotContactTest : public testing_support::GameSceneTest,
                           public ::testing::WithParamInterface<OneShotCase> {
protected:
    // Counts the completions in the whole analytics log, which outlives a single fall; the test
    // therefore compares the counts from before and after.
    [[nodiscard]] static int Completions() {
        int n = 0;
        for (const auto& e : platform::Services::Local().analytics.Events())
            if (e["event"] == "level_complete") ++n;
        return n;
    }
};

// A slow frame runs several physics steps, and the piece is still touched in the ones after the first
// contact: the ball meets it once all the same, wherever in the frame the contact falls.
TEST_P(OneShotContactTest, ASlowFrameMeetsThePieceOnce) {
    ASSERT_FALSE(platform::Settings::Instance().Set("haptics.supported", "true"));
    constexpr float kTwentyFramesASecond = 0.05f;
    const OneShotCase& c = GetParam();
    // At 5 units a second a 0.05 s frame covers about 0.25 units, so steps of 0.05 move the
    // contact by roughly a fifth of a frame, and the range spans more than one frame.
    for (float gap = 0.1f; gap < 0.5f; gap += 0.05f) {
        SCOPED_TRACE(gap);
        // Opened again for each gap: the collected stars are compared as a total below, so they
        // must start from a new level.
        platform::Scene& scene = OpenBuiltMain();
        platform::Object& ball = *scene.Find("Player");
        auto& machine = *ball.GetComponent<platform::Animator>();
        const platform::Object* prefab = scene.FindTemplate(c.piece);
        ASSERT_NE(prefab, nullptr);
        // In the air above the start pad, the piece under the falling ball.
        platform::Object& piece = scene.Instantiate(*prefab, platform::Vec3{0, 2, 0});
        // The star is created here by hand, so it is given its Main here too; the other pieces
        // have no Coin and skip this.
        if (auto* coin = piece.GetComponent<Coin>()) coin->main = scene.FindComponent<Main>();
        ball.SetPosition({0, 2.5f + gap, 0});
        ball.GetComponent<platform::Rigidbody>()->SetVelocity({0, -5});
        machine.Play(ball_states::kNormalFalling);
        // The baselines are taken after the setup and before the first frame, so that only this
        // fall is counted.
        platform::Audio::ResetCounts();
        const int pulses = platform::Services::Local().haptics.Pulses();
        const int completions = Completions();
        // Turns empty once the piece is destroyed, which the plain reference above cannot show.
        const platform::Ref<platform::Object> pieceRef(piece);

        // Stops when the piece is gone or the ball has won, and after 20 frames (one second) at
        // the latest.
        for (int frame = 0; frame < 20 && pieceRef && !machine.IsInState(ball_states::kWin); ++frame)
            app->Frame(kTwentyFramesASecond);
        // One more slow frame gives a repeated contact the chance to show up in the counts.
        app->Frame(kTwentyFramesASecond);

        EXPECT_EQ(platform::Services::Local().haptics.Pulses() - pulses, c.pulses);
        EXPECT_EQ(Completions() - completions, c.completions);
        EXPECT_EQ(scene.FindComponent<Main>()->NumStarsCollected(), c.stars);
        EXPECT_EQ(platform::Audio::PlayCount(content::sound::kPickup), c.chimes);
    }
}

INSTANTIATE_TEST_SUITE_P(Pieces, OneShotContactTest,
                         ::testing::Values(OneShotCase{"FinishLine", "FinishLine", 1, 1, 0, 0},
                                           OneShotCase{"Star", "Star", 0, 0, 1, 1},
                                           OneShotCase{"Fire", "PowerUpFire", 0, 0, 0, 1}),
                         testing_support::CaseName());

}  // namespace
