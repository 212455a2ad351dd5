#include "game/pieces/view_sleep.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/scenes/game_scene_fixture.h"
#include "game/autopilot/autopilot.h"
#include "game/autopilot/skill.h"
#include "game/levelgen/levels.h"
#include "game/pieces/blow_up.h"
#include "game/pieces/cannon.h"
#include "game/pieces/fade_in_out.h"
#include "game/pieces/hinged_brick.h"
#include "platform/anim/animator.h"
#include "platform/automation/dump.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "support/tiers.h"

namespace {

// A long harmless level whose bricks move sideways and fade as ghosts: most of them far from the view.
LevelTierDataSet SleepyTier() {
    LevelTierDataSet tier = testing_support::HarmlessTier(80, 2);
    tier.brickHorizontallyScrolling = 3;
    tier.brickGhost = 3;
    return tier;
}

// The same long level with side cannons of every kind beside its rows.
LevelTierDataSet CannonTier() {
    LevelTierDataSet tier = testing_support::HarmlessTier(80, 2);
    tier.enemySideNo = 1;
    tier.enemySideCannonStraight = tier.enemySideCannon45 = tier.enemySideCannonBoth = 1;
    return tier;
}

// The same long level with bombs among its bricks.
LevelTierDataSet BombTier() {
    LevelTierDataSet tier = testing_support::HarmlessTier(80, 2);
    tier.brickBomb = 2;
    return tier;
}

// The same long level of hinged bricks only: the ball lands on some and they swing.
LevelTierDataSet HingedTier() {
    LevelTierDataSet tier = testing_support::HarmlessTier(80, 2);
    tier.brickNo = 0;
    tier.brickStandard = 0;
    tier.brickHinge = 4;
    return tier;
}

std::string Exactly(float v) {
    std::ostringstream out;
    out << std::hexfloat << v;
    return out.str();
}

std::string AnimationOf(const platform::Object& o) {
    const auto* a = o.GetComponent<platform::Animator>();
    if (!a) return "";
    return " animation " + a->CurrentStateName() + (a->IsInTransition() ? ">" + a->NextStateName() : "") +
           " at " + Exactly(a->StateTime());
}

// What sleeping must bring back exactly of each piece that sleeps, in creation order: a line each, and
// whether the piece is in play now.
struct PieceState {
    bool awake;
    std::string line;
};
std::vector<PieceState> PieceStates(const platform::Scene& scene) {
    std::vector<PieceState> states;
    for (const platform::Object* o : scene.Objects()) {
        std::string line;
        if (const auto* c = o->GetComponent<Cannon>())
            line = "cannon clock " + Exactly(c->fireTimer) + " kind " +
                   std::to_string(static_cast<int>(c->currentFireType));
        else if (const auto* g = o->GetComponent<FadeInOut>())
            line = "ghost " + Exactly(g->ghostTimer) + " " + Exactly(g->ghostDurationTimer) +
                   (g->isGhosted ? " ghosted" : " solid") + " collider " +
                   (g->CMP_col && g->CMP_col->IsEnabled() ? "on" : "off");
        else if (o->GetComponent<HorizontalScrolling>())
            line = "moving at " + Exactly(o->Position().x) + " going " +
                   Exactly(o->GetComponent<platform::Rigidbody>()->Velocity().x);
        else if (o->GetComponent<BlowUp>())
            line = "bomb";
        else if (const auto* h = o->GetComponent<HingedBrick>())
            line = "hinged at " + Exactly(o->Position().x) + " turned " + Exactly(o->Rotation()) +
                   (h->isOneHingeDestroyed ? " on one hinge" : " on two");
        else
            continue;
        const auto* sprite = o->GetComponent<platform::SpriteRenderer>();
        if (sprite)
            line += " sprite " + std::string(sprite->sprite.Name()) + " alpha " + Exactly(sprite->color.a);
        // The row names the piece.
        states.push_back({o->ActiveSelf(),
                          o->Path() + " at y " + Exactly(o->Position().y) + ": " + line + AnimationOf(*o)});
    }
    return states;
}

class ViewSleepTest : public testing_support::GameSceneTest {
protected:
    struct Run {
        nlohmann::json dump;
        std::size_t mostAsleep = 0;
        std::vector<PieceState> beforeDump;  // as play left them, the pieces in reach woken by it
        std::vector<PieceState> dumped;      // then every piece woken for the dump
    };
    // The autopilot plays the level from a fixed seed for a while, pieces waking within reach of the view.
    Run Play(float reach, const LevelTierDataSet& tier = SleepyTier(), Skill skill = Skill::Perfect) {
        // Each run starts as a fresh game would: at level 1, fresh services, the same seed.
        app.reset();
        platform::Preferences::Instance().DeleteAll();
        platform::Services::Reset();
        Levels::UseTable({tier});
        platform::Random::Seed(41);
        Open("Main");
        auto* sleep = Scene().FindComponent<ViewSleep>();
        EXPECT_NE(sleep, nullptr);
        if (!sleep) return {};
        sleep->reach = reach;
        Autopilot bot({1, 1, skill});
        Run run;
        for (int frame = 0; frame < 60 * 25 && !bot.Done(); ++frame) {
            bot.BeforeFrame(*app);
            Frames(1);
            run.mostAsleep = std::max(run.mostAsleep, sleep->AsleepCount());
        }
        run.beforeDump = PieceStates(Scene());
        run.dump = platform::BuildDump(*app);
        run.dumped = PieceStates(Scene());
        return run;
    }
};

TEST_F(ViewSleepTest, PlayWithPiecesAsleepFarFromTheViewIsPlayWithEveryPieceAwake) {
    const Run asleep = Play(ViewSleep{}.reach);
    const Run awake = Play(1e9f);
    EXPECT_GT(asleep.mostAsleep, 20U) << "most of the level slept";
    EXPECT_EQ(awake.mostAsleep, 0U);
    ASSERT_FALSE(asleep.dump.is_null());
    EXPECT_EQ(asleep.dump["ball"], awake.dump["ball"]);
    EXPECT_EQ(asleep.dump["objects"].size(), awake.dump["objects"].size());
    for (std::size_t i = 0; i < asleep.dump["objects"].size() && i < awake.dump["objects"].size(); ++i)
        ASSERT_EQ(asleep.dump["objects"][i], awake.dump["objects"][i]) << "object " << i;
    EXPECT_EQ(asleep.dump, awake.dump);
}

// Each kind of sleeping piece, asleep and woken, against the same piece kept awake in the same play: the
// pieces woken in play as play left them, then every piece as the dump wakes it.
TEST_F(ViewSleepTest, EveryKindOfPieceWakesInTheStateItWouldHaveHadAwake) {
    const struct {
        const char* name;
        LevelTierDataSet tier;
        Skill skill = Skill::Perfect;
    } cases[] = {
        {"moving and ghost bricks", SleepyTier()},
        {"side cannons of every kind", CannonTier()},
        {"bombs", BombTier()},
        // A player who lands now and then, on bricks woken from rest.
        {"hinged bricks", HingedTier(), Skill::Novice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Run asleep = Play(ViewSleep{}.reach, c.tier, c.skill);
        const Run awake = Play(1e9f, c.tier, c.skill);
        EXPECT_GT(asleep.mostAsleep, 10U) << "most of the level slept";
        ASSERT_EQ(asleep.dumped.size(), awake.dumped.size());
        ASSERT_GT(asleep.dumped.size(), 20U);
        std::size_t wokenInPlay = 0, swung = 0;
        for (std::size_t i = 0; i < asleep.dumped.size(); ++i) {
            if (asleep.beforeDump[i].awake) {
                ++wokenInPlay;
                if (asleep.beforeDump[i].line.find(" on one hinge") != std::string::npos) ++swung;
                EXPECT_EQ(asleep.beforeDump[i].line, awake.beforeDump[i].line) << "in play";
            }
            EXPECT_EQ(asleep.dumped[i].line, awake.dumped[i].line) << "woken for the dump";
        }
        EXPECT_GT(wokenInPlay, 0U);
        if (c.tier.brickHinge > 0) {
            EXPECT_GT(swung, 5U) << "the ball landed on bricks woken from rest";
        }
        EXPECT_LT(wokenInPlay, asleep.dumped.size()) << "some still asleep when play stopped";
    }
}

}  // namespace
