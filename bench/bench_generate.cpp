// Generating a level through the engine — LevelGeneration::GenerateLevel in a freshly built "Main" scene,
// copying the piece templates, then the physics world turning the copies' colliders into fixtures — against a
// hand-written game doing the same in plain code: the same scaling and layout plan, one plain struct per
// piece (and a side cannon's firing settings beside it) and its template's Box2D fixtures (a breakable
// brick's trigger beside its solid box) on one static ground body of a fresh b2World, or on a body of its own
// for the moving (kinematic) and hinged (dynamic, pinned to the world at its hinges) bricks. Both the largest
// shipped tier and a 10,000-step tier with its weights are measured.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "content/scenes/main_scene.h"
#include "game/levelgen/difficulty_profile.h"
#include "game/levelgen/level_generation.h"
#include "game/levelgen/level_planner.h"
#include "game/pieces/cannon.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/internal/world_state.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/services.h"
#include "support/game_setup.h"
#include "support/ratio.h"

namespace {

using platform::Vec2;

constexpr std::uint64_t kSeed = 20240601;
constexpr int kBigSteps = 10'000;
enum TierArg { kShipped = 0, kBig = 1 };

// The shipped tier with the most steps, and the same weights stretched to 10,000 steps.
LevelTierDataSet Tier(int which) {
    LevelTierDataSet tier = bench::LongestShippedTier();
    if (which == kBig) tier.levelSteps = kBigSteps;
    return tier;
}

std::unique_ptr<platform::Scene> BuildMain() {
    auto scene = std::make_unique<platform::Scene>("Main");
    scene->BeginBuilding();
    content::BuildMainScene(*scene);
    scene->FinishBuilding();
    // The scene's own colliders (start pad, ball) become fixtures now, outside the measurement.
    scene->System<platform::PhysicsWorld>().State().BuildPending();
    return scene;
}

LevelGeneration& GeneratorOf(platform::Scene& scene) {
    return *scene.Find("Game")->GetComponent<LevelGeneration>();
}

int FixtureCount(b2World& world) {
    int n = 0;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++n;
    return n;
}

void BM_EngineGenerate(benchmark::State& state) {
    const LevelTierDataSet tier = Tier(static_cast<int>(state.range(0)));
    std::unique_ptr<platform::Scene> scene;
    int fixturesBefore = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.reset();
        platform::Services::Update(0);  // the old scene's difficulty answer finds it gone
        scene = BuildMain();
        LevelGeneration& generation = GeneratorOf(*scene);
        platform::PhysicsWorld& physics = scene->System<platform::PhysicsWorld>();
        fixturesBefore = FixtureCount(physics.State().World());
        LevelTierDataSet level = tier;
        platform::Random::Seed(kSeed);
        state.ResumeTiming();

        generation.GenerateLevel(level);
        physics.State().BuildPending();
    }
    state.counters["fixtures"] =
        FixtureCount(scene->System<platform::PhysicsWorld>().State().World()) - fixturesBefore;
    scene.reset();
    platform::Services::Update(0);
}

// --- the raw side: what a hand-written game keeps per piece ---

struct RawPiece {
    Piece kind;
    Vec2 position;
    int parent = -1;  // the brick a spike or power-up sits on
    const platform::SpriteAsset* sprite = nullptr;
    bool flipX = false;
    b2Fixture* fixture = nullptr;
};

// A side cannon's own state beside its piece: which way and what it fires, and how often.
struct RawCannon {
    std::size_t piece = 0;
    bool firesRight = false;
    Cannon::FireType type = Cannon::FireType::Straight;
    float fireRate = 0;
    float speed = 0;
};

struct RawFinishLine {
    Vec2 position;
    float scale = 1;
    const platform::SpriteAsset* sprite = nullptr;
    b2Fixture* fixture = nullptr;
};

struct RawBox {
    Vec2 size, offset;
    bool sensor = false;
};

// A template's physics: its boxes, and the body of its own when it has one.
struct RawShape {
    std::vector<RawBox> boxes;
    bool ownBody = false;
    b2BodyType type = b2_staticBody;
    bool startsAsleep = false;
    std::vector<Vec2> hinges;  // local anchors pinned to the world
};

// What the hand-written game knows of its pieces: sprite, colliders and body, read once from the scene's
// templates so that both sides lay out and build the same level.
struct PieceKinds {
    PieceSizes sizes;
    std::array<const platform::SpriteAsset*, kPieceCount> sprites{};
    std::array<RawShape, kPieceCount> shapes{};
    std::array<std::optional<RawCannon>, kPieceCount> cannons{};  // the cannon templates' own settings
    const platform::SpriteAsset* finishSprite = nullptr;
    Vec2 finishCollider;
    float halfWidth = 0;
};

PieceKinds ReadPieceKinds() {
    std::unique_ptr<platform::Scene> scene = BuildMain();
    LevelGeneration& g = GeneratorOf(*scene);
    // In the order of Piece.
    const std::array<const platform::Ref<platform::Object>*, kPieceCount> templates{
        &g.PREFAB_BRICK,
        &g.PREFAB_BRICK_BREAKABLE,
        &g.PREFAB_BRICK_HORIZONTAL_SCROLLING,
        &g.PREFAB_BRICK_GHOST,
        &g.PREFAB_BRICK_BOMB,
        &g.PREFAB_BRICK_HINGE,
        &g.PREFAB_ENEMY_SIDE_CANNON_STRAIGHT,
        &g.PREFAB_ENEMY_SIDE_CANNON_45,
        &g.PREFAB_ENEMY_SIDE_CANNON_BOTH,
        &g.PREFAB_ENEMY_SPIKE,
        &g.PREFAB_POWERUP_FIRE,
        &g.PREFAB_COIN};
    PieceKinds kinds;
    for (std::size_t i = 0; i < kPieceCount; ++i) {
        const platform::Object& o = *templates[i]->Get();
        kinds.sizes.collider[i] = o.GetComponent<platform::BoxCollider>()->Size();
        RawShape& shape = kinds.shapes[i];
        for (const auto& c : o.Components()) {
            if (const auto* box = dynamic_cast<const platform::BoxCollider*>(c.get()))
                shape.boxes.push_back({box->Size(), box->Offset(), box->IsTrigger()});
            if (const auto* hinge = dynamic_cast<const platform::HingeJoint*>(c.get()))
                shape.hinges.push_back(hinge->Anchor());
        }
        if (const auto* body = o.GetComponent<platform::Rigidbody>()) {
            shape.ownBody = true;
            shape.type = body->Type() == platform::BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
            shape.startsAsleep = body->StartsAsleep();
        }
        const auto& sprite = *o.GetComponent<platform::SpriteRenderer>();
        kinds.sprites[i] = sprite.sprite.Asset();
        if (static_cast<Piece>(i) == Piece::Coin) kinds.sizes.coinSprite = sprite.Bounds().Size();
        if (const Cannon* c = o.GetComponent<Cannon>())
            kinds.cannons[i] = RawCannon{0, false, c->type, c->fireRate, c->cannonBallSpeed};
    }
    const platform::Object& finish = *scene->FindTemplate("FinishLine");
    const auto& finishSprite = *finish.GetComponent<platform::SpriteRenderer>();
    kinds.sizes.finishLineSprite = finishSprite.Bounds().Size();
    kinds.finishSprite = finishSprite.sprite.Asset();
    kinds.finishCollider = finish.GetComponent<platform::BoxCollider>()->Size();
    kinds.halfWidth = platform::Camera::Main(*scene)->HalfWidth();
    return kinds;
}

struct RawLevel {
    b2World world{{0, -9.81f}};
    b2Body* ground = nullptr;
    std::vector<RawPiece> pieces;
    std::vector<RawCannon> cannons;
    RawFinishLine finishLine;

    RawLevel() {
        b2BodyDef def;
        ground = world.CreateBody(&def);
    }

    // The fixture's user data is the index of its piece, the finish line's one past the last piece.
    static b2Fixture* AddFixture(b2Body* body, Vec2 centre, Vec2 size, bool sensor, std::size_t index) {
        b2PolygonShape shape;
        shape.SetAsBox(size.x / 2, size.y / 2, {centre.x, centre.y}, 0);
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1;
        def.isSensor = sensor;
        def.userData.pointer = index;
        return body->CreateFixture(&def);
    }

    // The piece's fixtures on the ground at its place, or on a body of its own; returns the first.
    b2Fixture* AddShape(const RawShape& shape, Vec2 at, std::size_t index) {
        b2Body* body = ground;
        Vec2 origin = at;
        if (shape.ownBody) {
            b2BodyDef def;
            def.type = shape.type;
            def.position = {at.x, at.y};
            def.awake = !shape.startsAsleep;
            body = world.CreateBody(&def);
            origin = {};
        }
        b2Fixture* first = nullptr;
        for (const RawBox& box : shape.boxes) {
            b2Fixture* f = AddFixture(body, origin + box.offset, box.size, box.sensor, index);
            if (!first) first = f;
        }
        for (const Vec2 anchor : shape.hinges) {
            b2RevoluteJointDef def;
            def.Initialize(body, ground, {at.x + anchor.x, at.y + anchor.y});
            world.CreateJoint(&def);
        }
        return first;
    }

    void Build(LevelTierDataSet& tier, const DifficultyProfile& profile, const PieceKinds& kinds) {
        ScaleTier(tier, profile);
        const LevelPlan plan = PlanLevel(tier, kinds.halfWidth, kinds.sizes);
        pieces.reserve(plan.pieces.size());
        cannons.reserve(plan.pieces.size());
        for (const Placement& p : plan.pieces) {
            const auto kind = static_cast<std::size_t>(p.piece);
            const std::size_t index = pieces.size();
            RawPiece& piece = pieces.emplace_back();
            piece.kind = p.piece;
            piece.position = p.position;
            piece.parent = p.parent ? static_cast<int>(*p.parent) : -1;
            piece.sprite = kinds.sprites[kind];
            piece.flipX = p.edge == Edge::Right;
            piece.fixture = AddShape(kinds.shapes[kind], p.position, index);
            if (const std::optional<RawCannon>& cannon = kinds.cannons[kind]) {
                RawCannon& placed = cannons.emplace_back(*cannon);
                placed.piece = index;
                placed.firesRight = p.edge == Edge::Left;
            }
        }
        const FinishLinePlacement& finish = plan.finishLine;
        finishLine = {
            finish.position, finish.scale, kinds.finishSprite,
            AddFixture(ground, finish.position, kinds.finishCollider * finish.scale, false, pieces.size())};
    }
};

// A game builds its scene (ball, camera, HUD, menu) right before it generates a level. Both sides do that
// work outside the measurement, so that each starts its level with the same caches: the raw side builds the
// same scene and only keeps it alive.
void BM_RawGenerate(benchmark::State& state) {
    const LevelTierDataSet tier = Tier(static_cast<int>(state.range(0)));
    const PieceKinds kinds = ReadPieceKinds();
    const DifficultyProfile easy = EasyProfile();
    std::unique_ptr<RawLevel> level;
    std::unique_ptr<platform::Scene> scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.reset();
        platform::Services::Update(0);
        scene = BuildMain();
        level = std::make_unique<RawLevel>();
        LevelTierDataSet recipe = tier;
        platform::Random::Seed(kSeed);
        state.ResumeTiming();

        level->Build(recipe, easy, kinds);
        benchmark::DoNotOptimize(level->pieces.data());
    }
    state.counters["fixtures"] = FixtureCount(level->world);
    scene.reset();
    platform::Services::Update(0);
}

void TierArguments(benchmark::internal::Benchmark* b) {
    b->Arg(kShipped)->Arg(kBig)->Unit(benchmark::kMillisecond)->Repetitions(9);
}
BENCHMARK(BM_EngineGenerate)->Apply(TierArguments);
BENCHMARK(BM_RawGenerate)->Apply(TierArguments);

}  // namespace

int main(int argc, char** argv) {
    bench::PrepareHeadlessGame();
    return bench::RunAndReport(argc, argv,
                               {{"generate", "BM_EngineGenerate/1", "BM_RawGenerate/1"},
                                {"generate_shipped", "BM_EngineGenerate/0", "BM_RawGenerate/0"}});
}
