// A second chance after a spike death, through the real scene. The revival puts the ball back on the brick it
// last landed on, inside the spike that killed it: the grace keeps it alive there and ends once it is clear.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/game_scene_fixture.h"
#include "content/sound/sounds.h"
#include "game/ball/player.h"
#include "game/common/ball_states.h"
#include "game/flow/main.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace {

class RevivalTest : public testing_support::GameSceneTest {
protected:
    // A brick at (0, 4) with a spike on its top, as the generator places one; the ball, which last landed
    // on that brick, falls into the spike and dies.
    void DieOnASpike() {
        platform::Scene& scene = OpenBuiltMain();
        ball_ = scene.Find("Player");
        player_ = ball_->GetComponent<Player>();
        platform::Object& brick = scene.Instantiate(*scene.FindTemplate("Brick"), platform::Vec3{0, 4, 0});
        const platform::Object& spikeTemplate = *scene.FindTemplate("Spike");
        const float brickTop = brick.GetComponent<platform::BoxCollider>()->Bounds().max.y;
        const float spikeHalf = 0.5f * spikeTemplate.GetComponent<platform::BoxCollider>()->Size().y;
        spikeAt_ = {0, brickTop + spikeHalf, 0};
        scene.Instantiate(spikeTemplate, spikeAt_, 0, &brick);
        player_->lastBrickContact = &brick;
        PutBallIntoTheSpike();
        for (int frame = 0; frame < 60 && !player_->IsIn(ball_states::kDeath); ++frame) Frames(1);
        ASSERT_TRUE(player_->IsIn(ball_states::kDeath)) << "the spike did not kill the ball";
        platform::Audio::ResetCounts();
    }
    void PutBallIntoTheSpike() {
        ball_->SetPosition(spikeAt_ + platform::Vec3{0, 0.3f, 0});
        ball_->GetComponent<platform::Rigidbody>()->SetVelocity({0, -1});
        ball_->GetComponent<platform::Animator>()->Play(ball_states::kNormalFalling);
    }
    [[nodiscard]] std::string State() const {
        return ball_->GetComponent<platform::Animator>()->CurrentStateName();
    }
    [[nodiscard]] float DrawnAlpha() const {
        return ball_->Child("PlayerSprite")->GetComponent<platform::SpriteRenderer>()->color.a;
    }

    platform::Object* ball_ = nullptr;
    Player* player_ = nullptr;
    platform::Vec3 spikeAt_;
};

TEST_F(RevivalTest, TheBallRevivedInTheSpikeThatKilledItIsAliveAQuarterSecondLaterAndSaysSo) {
    DieOnASpike();
    Scene().FindComponent<Main>()->UseSecondChance();
    float dimmest = 1;
    for (int frame = 0; frame < 15; ++frame) {
        Frames(1);
        dimmest = std::min(dimmest, DrawnAlpha());
    }

    EXPECT_NE(State(), ball_states::kDeath);
    EXPECT_EQ(platform::Audio::PlayCount(content::sound::kRevive), 1) << "the chime that says it is back";
    EXPECT_NE(Scene().Find("ReviveBurst"), nullptr) << "the burst that shows it is back";
    EXPECT_LT(dimmest, 0.5f) << "the ball blinks while hazards spare it";
}

TEST_F(RevivalTest, TheGraceLastsWhileTheBallTouchesTheSpikeAndEndsOnceItIsClear) {
    DieOnASpike();
    Scene().FindComponent<Main>()->UseSecondChance();
    Seconds(3);
    ASSERT_NE(State(), ball_states::kDeath) << "still in the spike, past the grace's least length";

    ball_->SetPosition({3, 8, 0});  // clear of every hazard
    Frames(3);
    EXPECT_EQ(DrawnAlpha(), 1) << "the blinking ends with the grace";
    PutBallIntoTheSpike();
    Seconds(0.5f);
    EXPECT_EQ(State(), ball_states::kDeath) << "the grace is over: the spike kills again";
}

}  // namespace
