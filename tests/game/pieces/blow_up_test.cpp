/*
 * Follows a bomb brick from the first touch to the end of its blast. The first test calls the
 * contact handlers directly and looks only at the SetFuse trigger. The second lets frames pass so
 * that the animator shows the fuse, the bomb disappears and an explosion object with a short-lived
 * deadly part takes its place. The last one checks what that part does to a ball near by or
 * further off. The bomb is destroyed along the way, so tests that outlive it watch it through a
 * Ref.
 */
#include "game/pieces/blow_up.h"

#include <gtest/gtest.h>

#include "content/anim/piece_graphs.h"
#include "pieces_fixture.h"
#include "platform/anim/animator.h"

namespace {

using namespace pieces_testing;

class BlowUpTest : public PiecesScene {
protected:
    Object& Bomb(Vec2 at = {0, -3}) { return Started(generation->PREFAB_BRICK_BOMB, at); }
    static platform::Animator& Anim(Object& bomb) { return *bomb.GetComponent<platform::Animator>(); }
    // Frames until the bomb has gone (at most two seconds).
    void UntilGone(const platform::Ref<Object>& bomb) {
        // The Ref turns false once its object is destroyed. The frame limit keeps a bomb that
        // never explodes from hanging the test.
        for (int i = 0; i < 120 && bomb; ++i) Frame();
    }
};

TEST_F(BlowUpTest, EveryStepOfAnyTouchOfTheBallSetsTheFuseWhateverItsState) {
    StartWithPieces();
    Object& bomb = Bomb();
    BlowUp& blowUp = *bomb.GetComponent<BlowUp>();
    Object& crate = scene().CreateObject("Crate");
    auto& crateBox = crate.AddComponent<platform::BoxCollider>();
    platform::Collision byCrate = BallHit();
    // Everything else stays as in a hit by the ball, so only who touched the bomb can make the
    // difference.
    byCrate.otherObject = &crate;
    blowUp.OnCollisionBegin(byCrate);
    blowUp.OnTriggerBegin(crateBox);
    EXPECT_FALSE(Anim(bomb).IsTriggerSet("SetFuse"));

    struct Case {
        const char* state;
        const char* contact;
        // A plain function pointer is enough since the lambdas capture nothing. Each receives both
        // kinds of contact and uses the one it needs.
        void (*touch)(BlowUp&, const platform::Collision&, platform::Collider&);
    };
    const Case cases[] = {
        {s::kNormalFalling, "collision begins",
         [](BlowUp& b, const platform::Collision& c, platform::Collider&) { b.OnCollisionBegin(c); }},
        {s::kBouncing, "collision stays",
         [](BlowUp& b, const platform::Collision& c, platform::Collider&) { b.OnCollisionStay(c); }},
        {s::kInvincible, "collision stays",
         [](BlowUp& b, const platform::Collision& c, platform::Collider&) { b.OnCollisionStay(c); }},
        {s::kPowerUpFireFalling, "trigger begins",
         [](BlowUp& b, const platform::Collision&, platform::Collider& ball) { b.OnTriggerBegin(ball); }},
        {s::kPowerUpFireFalling, "trigger stays",
         [](BlowUp& b, const platform::Collision&, platform::Collider& ball) { b.OnTriggerStay(ball); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + c.contact);
        Enter(c.state);
        // A trigger still set by the case before would let this one pass without any touch.
        Anim(bomb).ResetTrigger("SetFuse");
        c.touch(blowUp, BallHit(), box());
        EXPECT_TRUE(Anim(bomb).IsTriggerSet("SetFuse"));
    }
}

TEST_F(BlowUpTest, TheFuseBlinksFizzesAndExplodesIntoABriefHazard) {
    StartWithPieces();
    Object& bomb = Bomb({1, -3});
    // The plain reference is invalid once the bomb is gone, so the loop below tests this one.
    platform::Ref<Object> kept = &bomb;
    Object& fuse = *bomb.Child("Fuse");
    EXPECT_FALSE(fuse.ActiveSelf());
    bomb.GetComponent<BlowUp>()->OnCollisionBegin(BallHit());
    // The touch only sets the trigger; the animator acts on it during the next frame.
    Frame();
    EXPECT_TRUE(fuse.ActiveSelf());
    EXPECT_EQ(platform::Audio::PlayCount(sound::kFuse), 1);
    EXPECT_EQ(platform::Audio::PlayCount(sound::kExplosion), 0);

    // Starts at 1 to count the frame already run above.
    int frames = 1;
    for (; frames < 120 && kept; ++frames) Frame();
    EXPECT_NEAR(frames * ball_testing::kFrame, 1.0f, 0.05f) << "a one-second fuse";
    EXPECT_EQ(platform::Audio::PlayCount(sound::kExplosion), 1);
    const std::vector<Object*> blasts = Named("BombExplosion");
    ASSERT_EQ(blasts.size(), 1u);
    // The blast appears where the bomb stood. The position is written out because the bomb can no
    // longer be asked.
    EXPECT_EQ(blasts[0]->Position(), (platform::Vec3{1, -3, 0}));
    Object& hazard = *blasts[0]->Child("Blast");
    EXPECT_TRUE(hazard.CompareTag("Death"));
    EXPECT_TRUE(hazard.ActiveInHierarchy());
    EXPECT_TRUE(hazard.GetComponent<platform::BoxCollider>()->IsEnabled());

    // The division is cut to whole frames, and two more make sure the hazard's time is over.
    Frames(static_cast<int>(content::kBlastHazardSeconds / ball_testing::kFrame) + 2);
    EXPECT_FALSE(hazard.ActiveInHierarchy());
}

// A ball still on the bomb when it goes off dies; one that has moved away lives.
TEST_F(BlowUpTest, TheBlastKillsOnlyABallThatLingers) {
    // At 0.3 the ball is within reach of the blast; at 2.5 it is well to the side and must survive
    // the same explosion.
    for (const auto& [x, dies] : {std::pair{0.3f, true}, std::pair{2.5f, false}}) {
        SCOPED_TRACE(x);
        StartWithPieces();
        Object& bomb = Bomb({0, -3});
        platform::Ref<Object> kept = &bomb;
        Enter(s::kNormalFalling);
        Place({x, -2.4f});  // clear of the bomb, inside its blast
        // The contact is reported by hand, because the ball is placed where it does not touch the
        // bomb.
        bomb.GetComponent<BlowUp>()->OnCollisionBegin(BallHit());
        UntilGone(kept);
        ASSERT_FALSE(kept);
        body().WakeUp();  // weightless and still for a second, it fell asleep; a ball in play never rests
        // A few frames give the physics time to report the contact with the hazard and the player
        // time to change state.
        Frames(3);
        EXPECT_EQ(player().IsIn(s::kDeath), dies);
        NextCase();
    }
}

}  // namespace
