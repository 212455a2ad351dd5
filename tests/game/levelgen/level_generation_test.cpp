/*
 * Drives a LevelGeneration component inside a small scene and inspects the objects it places.
 * Set-up writes two tier files, gives the generator sprite and box templates of known size, and
 * wires its link to the controller to fields the tests can read or change. Most tests then pass a
 * difficulty word through Answer, which runs the whole build; one calls GenerateLevel directly and
 * another goes through the tuning service. Tier records are shared, and a play scales them in
 * place, so several tests check what a record holds between plays. Odd level numbers give brick
 * levels, even ones give trails of stars.
 */
#include "game/levelgen/level_generation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/levelgen/levels.h"
#include "game/pieces/cannon.h"
#include "log_capture.h"
#include "platform/anim/animator.h"
#include "platform/core/random.h"
#include "platform/core/settings.h"
#include "platform/physics/box_collider.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/services.h"
#include "platform/services/tuning_service.h"
#include "support/scene_fixture.h"
#include "support/tier_folder.h"

namespace {

using platform::Object;
using platform::Ref;

// Tier number 3 (levels 5 and 6): 20 steps of 2, standard bricks with spikes, cannons on both sides.
LevelTierDataSet TierThree() {
    LevelTierDataSet t;
    t.levelRangeFirst = 3;
    t.levelRangeLast = 3;
    // With 20 steps of 2, each difficulty leaves its own mark on the record: easy gives 11 steps,
    // medium 13 steps of 2.2, hard 17 steps of 2.8. The tests tell from these numbers which
    // scaling ran, and that it ran once.
    t.levelSteps = 20;
    t.levelStepSize = 2;
    t.brickNo = 1;
    t.brickStandard = 3;
    t.enemySpike = 1;
    t.enemySpikeNo = 1;
    t.enemySideNo = 1;
    t.enemySideCannonStraight = 1;
    return t;
}

// The gameplay object with its generator, a main camera, the ball and the templates, linked as the controller
// links them.
class LevelGenerationTest : public testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random choice of pieces repeat on every run, so checks such as
        // "at least one brick" do not depend on luck.
        platform::Random::Seed(1);
        // A default record covers tier number 1 only, whatever the file name says, so tier number
        // 2 stays unserved. The breather test for level 4 relies on that gap.
        tiers_.Write("levels1_2.json", LevelTierDataSet{});
        tiers_.Write("levels3_3.json", TierThree());
        fixture_.Build([this](platform::Scene& scene) {
            Object& cam = scene.CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            halfWidth_ = cam.AddComponent<platform::Camera>().HalfWidth();
            Object& ball = scene.CreateObject("Ball");
            platform::AnimatorBuilder graph("Ball");
            // The graph has to declare this flag, because the tests read the end of generation
            // from it.
            graph.Bool("LevelGenerated").State("Idle", 1);
            ball.AddComponent<platform::Animator>(graph.Build());
            ball_ = &ball;
            finishTemplate_ = &WithSprite(scene.CreateTemplate("Finish"), 100, 25);  // 1 x 0.25
            // The link starts out pointing at the template. Generation replaces it through the
            // reference returned below, which is how the tests get hold of the placed finish line.
            levelComplete_ = finishTemplate_;
            Object& host = scene.CreateObject("Main");
            LevelGeneration& g = host.AddComponent<LevelGeneration>();
            g.PREFAB_BRICK = &WithBox(scene.CreateTemplate("Brick"), {1.2f, 0.4f});
            g.PREFAB_BRICK->SetLocalScale({2, 1, 1});  // drawn wider; spacing uses the collider's own units
            g.PREFAB_ENEMY_SPIKE = &WithBox(scene.CreateTemplate("Spike"), {0.5f, 0.3f});
            g.PREFAB_POWERUP_FIRE = &WithBox(scene.CreateTemplate("Fire"), {0.5f, 0.5f});
            g.PREFAB_ENEMY_SIDE_CANNON_STRAIGHT = &scene.CreateTemplate("CannonStraight");
            g.PREFAB_COIN = &WithSprite(scene.CreateTemplate("Coin"), 50, 50);  // 0.5 x 0.5
            // These callbacks stand in for the controller. The level is read when the generator
            // asks for it, so a test can change level_ between two plays of the same scene.
            g.main = MainLink{
                .currentLevel = [this] { return level_; },
                .levelComplete = [this]() -> Ref<Object>& { return levelComplete_; },
                .player = [this] { return ball_.Get(); },
                .disableLoadingAnimation = [this] { ++loadingHidden_; },
                .starPlaced = [this](Object&) { ++starsLinked_; },
            };
            generation_ = &g;
        });
    }

    static Object& WithBox(Object& o, platform::Vec2 size) {
        o.AddComponent<platform::BoxCollider>().SetSize(size);
        return o;
    }
    static Object& WithSprite(Object& o, int width, int height) {
        const std::string name = "levelgen-test-" + o.Name();
        o.AddComponent<platform::SpriteRenderer>(
            platform::SpriteRegistry::Register(name, {width, height}, 100));
        return o;
    }

    // Hands the generator an answer without going through the service. Difficulty goes back to
    // easy first, the state LoadNecessaryData leaves while it waits, so a dictionary chosen by an
    // earlier answer cannot carry over. The callback counts how often the answer is reported as
    // used.
    void Answer(std::optional<std::string> value) {
        const platform::TuningAnswer answer("HowHard", std::move(value), [this] { ++used_; });
        generation_->difficulty = generation_->easyDict;
        generation_->SetLevelDifficulty(answer);
    }

    // Matches by exact name, which placed copies share with their template. Templates themselves
    // are not counted: a breather gives 0 bricks although the brick template exists.
    int Count(const std::string& name) const {
        int n = 0;
        for (const Object* o : fixture_.scene.Objects()) n += o->Name() == name ? 1 : 0;
        return n;
    }

    bool LevelGenerated() const {
        return ball_->GetComponent<platform::Animator>()->GetBool("LevelGenerated");
    }

    // Declared before the scene and therefore destroyed after it, so the tier files outlast the
    // objects built from them.
    testing_support::TierFolder tiers_;
    testing_support::SceneFixture fixture_{"Main"};
    LevelGeneration* generation_ = nullptr;
    Ref<Object> ball_;
    Ref<Object> finishTemplate_;
    Ref<Object> levelComplete_;
    float halfWidth_ = 0;
    // Level 5 is odd and has tier number 3, so a test that leaves this alone plays the record of
    // TierThree.
    std::int32_t level_ = 5;
    int used_ = 0;
    int loadingHidden_ = 0;
    int starsLinked_ = 0;
};

}  // namespace

TEST_F(LevelGenerationTest, HardAnswerOnLevelFiveLaysOutTheScaledTierThree) {
    Answer("hard");
    EXPECT_EQ(used_, 1);
    EXPECT_EQ(generation_->difficulty, generation_->hardDict);
    const LevelTierDataSet& tier = Levels::getLevelSet(3);
    // Hard multiplies the steps by 0.85 and their size by 1.4: 20 becomes 17 and 2 becomes 2.8.
    EXPECT_EQ(tier.levelSteps, 17);
    EXPECT_FLOAT_EQ(tier.levelStepSize, 2.8f);

    // The finish line is a placed copy now, spanning the view, one step below step 17.
    ASSERT_TRUE(levelComplete_);
    EXPECT_NE(levelComplete_.Get(), finishTemplate_.Get());
    EXPECT_FALSE(levelComplete_->IsTemplate());
    // The finish sprite is 1 unit wide, so its half width is 0.5, and scaling by halfWidth_ / 0.5
    // makes it reach both edges of the view.
    const float k = halfWidth_ / 0.5f;
    EXPECT_EQ(levelComplete_->LocalScale(), (platform::Vec3{k, k, 1}));
    // Step 18 lies at -18 x 2.8 = -50.4. The further 0.125 is half the sprite's height of 0.25,
    // taken before scaling.
    EXPECT_FLOAT_EQ(levelComplete_->Position().y, -50.4f - 0.125f);
    EXPECT_EQ(levelComplete_->Position().x, 0.0f);

    EXPECT_GT(Count("Brick"), 0);
    EXPECT_EQ(Count("Coin"), 0);
    for (const Object* o : fixture_.scene.Objects()) {
        if (o->Name() == "Brick") {
            // Bricks start at step 2, which is y = -5.6, and end at step 17, which is y = -47.6.
            // The small tolerance absorbs float rounding.
            EXPECT_LE(o->Position().y, -2 * 2.8f + 1e-4f);
            EXPECT_GE(o->Position().y, -17 * 2.8f - 1e-4f);
            // 0.6 is half the collider's width of 1.2. The template's scale of 2 does not enter
            // into it.
            EXPECT_LE(std::abs(o->Position().x), halfWidth_ - 0.6f + 1e-4f);
        }
        if (o->Name() == "Spike") {
            // Rests on its brick's top and moves with it.
            ASSERT_NE(o->Parent(), nullptr);
            EXPECT_EQ(o->Parent()->Name(), "Brick");
            // Half the spike's height of 0.3 plus half the brick's height of 0.4 puts the spike
            // 0.35 above the brick's centre.
            EXPECT_FLOAT_EQ(o->Position().y, o->Parent()->Position().y + 0.15f + 0.2f);
            EXPECT_FLOAT_EQ(o->Position().x, o->Parent()->Position().x);
            EXPECT_EQ(o->LossyScale(), (platform::Vec3{1, 1, 1}));  // the brick's scale does not stretch it
        }
    }
    EXPECT_EQ(loadingHidden_, 1);
    EXPECT_TRUE(LevelGenerated());
}

TEST_F(LevelGenerationTest, UnrecognisedAnswersPlayEasyWithoutReportingUse) {
    // Matching is case sensitive, so "Hard" is not "hard". Having no answer at all ends in the
    // same easy play.
    for (const std::optional<std::string>& value :
         {std::optional<std::string>("Hard"), std::optional<std::string>(""), std::optional<std::string>()}) {
        used_ = 0;
        Answer(value);
        EXPECT_EQ(used_, 0);
        EXPECT_EQ(generation_->difficulty, generation_->easyDict);
        EXPECT_EQ(Levels::getLevelSet(3).levelSteps, 11);  // 20 x 0.55, from the file values every time
    }
}

// Scaling the already scaled record would shrink 13 steps to about 8 and stretch the step size
// from 2.2 to 2.42.
TEST_F(LevelGenerationTest, ARetryScalesTheFileValuesAgainNotTheScaledOnes) {
    Answer("medium");
    Answer("medium");
    EXPECT_EQ(Levels::getLevelSet(3).levelSteps, 13);
    EXPECT_FLOAT_EQ(Levels::getLevelSet(3).levelStepSize, 2.2f);
}

// A hard play of level 5 leaves tier three's record scaled; what comes next must not see that.
TEST_F(LevelGenerationTest, EveryPlayStartsFromItsTiersFileValues) {
    Answer("hard");
    ASSERT_EQ(Levels::getLevelSet(3).levelSteps, 17);
    // The next start of the scene, before its answer comes: the sky reads the record meanwhile.
    platform::Services::Reset();
    // Loading puts the file values back before any answer arrives, so a reader of the record in
    // between sees 20 steps and not 17.
    generation_->LoadNecessaryData();
    EXPECT_EQ(Levels::getLevelSet(3), TierThree());
    platform::Services::Reset();

    Answer("hard");
    // Level 6 shares tier number 3 with level 5, so the record scaled by the hard play just before
    // is the one this breather must find restored.
    level_ = 6;  // the breather after it counts its steps by the same record
    Answer("hard");
    EXPECT_EQ(Levels::LevelData(6), TierThree());
}

TEST_F(LevelGenerationTest, EvenLevelIsABreatherWithLinkedStarsAndNoPieces) {
    level_ = 4;
    Answer("hard");
    EXPECT_EQ(generation_->difficulty, generation_->hardDict);
    const int stars = Count("Coin");
    EXPECT_GT(stars, 0);
    EXPECT_LT(stars, 40);  // breather 2: 39 passes at most
    // Every star placed has to be reported to the controller, once each.
    EXPECT_EQ(starsLinked_, stars);
    EXPECT_EQ(Count("Brick") + Count("Spike") + Count("Fire") + Count("CannonStraight"), 0);
    // Level 4 reads tier number 2, which no file serves: the tier below it, of levels1_2.json, which a
    // breather leaves unscaled.
    EXPECT_EQ(Levels::LevelData(4), LevelTierDataSet{});
    float lowest = 0;
    for (const Object* o : fixture_.scene.Objects())
        if (o->Name() == "Coin") lowest = std::min(lowest, o->Position().y);
    // The stars only go down, so the lowest is the last. The finish line hangs one spacing of 1.5
    // below it, plus half its own height.
    EXPECT_FLOAT_EQ(levelComplete_->Position().y, lowest - 1.5f - 0.125f);
    EXPECT_TRUE(LevelGenerated());
}

TEST_F(LevelGenerationTest, SideCannonsStandOnTheEdgeFacingInwardOnlyWhenTheyCarryACannon) {
    // Added to the template so that the copies carry it; the other template goes without one to
    // show the difference.
    generation_->PREFAB_ENEMY_SIDE_CANNON_STRAIGHT->AddComponent<Cannon>();
    generation_->PREFAB_ENEMY_SIDE_CANNON_45 = &fixture_.scene.CreateTemplate("Inert");  // no Cannon
    LevelTierDataSet cannons;  // no bricks, a cannon on both sides of every step
    cannons.levelSteps = 10;
    cannons.enemySideCannonStraight = 1;
    cannons.enemySideCannon45 = 1;
    generation_->difficulty = generation_->hardDict;
    // Takes the record by reference and scales it for the current difficulty, which is why the
    // local variable is read again afterwards.
    generation_->GenerateLevel(cannons);
    EXPECT_EQ(cannons.levelSteps, 8);  // scaled in place: 10 x 0.85 = 8.5, halves to even
    EXPECT_EQ(Count("CannonStraight") + Count("Inert"), 14);  // steps 2..8, both sides

    struct Side {
        float x;
        Cannon::Direction faces;
        float scaleX;
    };
    const Side left{-halfWidth_, Cannon::Direction::Right, 1}, right{halfWidth_, Cannon::Direction::Left, -1};
    // Which of the two templates stands where is drawn at random, so the test asks only that each
    // side got at least one real cannon.
    int seen[2] = {0, 0};  // left, right
    for (const Object* o : fixture_.scene.Objects()) {
        if (o->Name() == "Inert") {
            EXPECT_EQ(o->Position().x, 0.0f);  // left in the middle, unturned
            EXPECT_EQ(o->LocalScale().x, 1.0f);
        }
        if (o->Name() != "CannonStraight") continue;
        const bool onLeft = o->Position().x < 0;
        ++seen[onLeft ? 0 : 1];
        const Side& side = onLeft ? left : right;
        EXPECT_EQ(o->Position().x, side.x);
        EXPECT_EQ(o->GetComponent<Cannon>()->CDirection(), side.faces);
        EXPECT_EQ(o->LocalScale().x, side.scaleX) << "mirrored to face the middle";
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

TEST_F(LevelGenerationTest, MissingTemplatesAreReportedOnceAndLeftOut) {
    generation_->PREFAB_BRICK.Reset();
    LogCapture log;
    Answer("easy");
    // Spikes are gone too, since each needs a brick to rest on.
    EXPECT_EQ(Count("Brick") + Count("Spike"), 0);
    EXPECT_TRUE(log.Has("PREFAB_BRICK is not set"));
    // Many steps ask for the absent template, yet it is reported a single time.
    EXPECT_EQ(log.WarningCount(), 1u);
    EXPECT_TRUE(LevelGenerated());
}

TEST_F(LevelGenerationTest, ExtremeLevelNumbersBuildWithoutOverflow) {
    level_ =
        std::numeric_limits<std::int32_t>::max();  // odd: tier number 1073741824, served by the last record
    Answer("hard");
    EXPECT_EQ(Levels::getLevelSet(3).levelSteps, 17);
    EXPECT_GT(Count("Brick"), 0);

    // Both ends of the range matter because halving with a rounding step such as level + 1 would
    // overflow at the top.
    level_ = std::numeric_limits<std::int32_t>::min();  // even: breather -1073741824, the 80-pass band
    Answer("easy");
    EXPECT_GT(Count("Coin"), 0);
}

TEST_F(LevelGenerationTest, AsksHowHardAndBuildsWhenTheServiceAnswers) {
    platform::Services::Reset();
    // A false result means the setting was accepted.
    ASSERT_FALSE(platform::Settings::Instance().Set("tuning.policy", "medium"));
    generation_->LoadNecessaryData();
    EXPECT_EQ(generation_->difficulty, generation_->easyDict);
    EXPECT_FALSE(LevelGenerated());  // the answer never comes inside the ask

    // The service delivers its answer during an update, and the whole level is built inside this
    // call.
    platform::Services::Update(0.1f);
    const auto& records = platform::Services::Local().tuning.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].question, "HowHard");
    EXPECT_EQ(records[0].value, "medium");
    EXPECT_TRUE(records[0].used);
    EXPECT_EQ(generation_->difficulty, generation_->mediumDict);
    EXPECT_EQ(Levels::getLevelSet(3).levelSteps, 13);
    EXPECT_TRUE(LevelGenerated());
    // Settings and services are global, so both are put back for the tests that run later in the
    // same process.
    platform::Settings::Instance().Reset();
    platform::Services::Reset();
}

TEST_F(LevelGenerationTest, DumpsTheCurrentTierRecord) {
    Answer("hard");
    const nlohmann::json level = fixture_.scene.DumpSections()["level"];
    // The dump shows the record as played, with 17 scaled steps, and not the 20 of the file.
    EXPECT_EQ(level["levelSteps"], 17);
    EXPECT_EQ(level["levelRangeFirst"], 3);
    // 19 is the number of members a level file has, so a member left out of the dump shows up
    // here.
    EXPECT_EQ(level.size(), 19u);
}
