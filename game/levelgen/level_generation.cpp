#include "game/levelgen/level_generation.h"

#include <array>
#include <cassert>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "game/levelgen/breather_planner.h"
#include "game/levelgen/level_planner.h"
#include "game/levelgen/levels.h"
#include "game/pieces/cannon.h"
#include "game/pieces/view_sleep.h"
#include "platform/anim/animator.h"
#include "platform/core/compat.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/settings.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/services.h"

namespace {

constexpr double kAskTimeoutSeconds = 2.0;

platform::TuningAlternative Alternative(std::string_view name, const DifficultyProfile& profile) {
    platform::TuningAlternative alternative{std::string(name), {}};
    for (const auto& [key, value] : profile) alternative.attributes[key] = static_cast<double>(value);
    return alternative;
}

// A place as one number: its two coordinates' bits.
std::uint64_t PlaceKey(platform::Vec2 at) {
    return std::uint64_t{platform::compat::BitCast<std::uint32_t>(at.x)} << 32 |
           platform::compat::BitCast<std::uint32_t>(at.y);
}

// The objects and components of a template's whole tree: a bomb's fuse is a child of its own.
struct TreeSize {
    std::size_t objects = 0;
    std::size_t components = 0;
};

TreeSize SizeOf(const platform::Object& root) {
    TreeSize size{1, root.Components().size()};
    for (const platform::Object* child : root.Children()) {
        const TreeSize more = SizeOf(*child);
        size.objects += more.objects;
        size.components += more.components;
    }
    return size;
}

// A null object or one without a sprite renderer measures as zero, so callers can pass a template
// that is not set.
platform::Vec2 SpriteSize(const platform::Object* object) {
    const auto* sprite = object ? object->GetComponent<platform::SpriteRenderer>() : nullptr;
    return sprite ? sprite->Bounds().Size() : platform::Vec2{};
}

// Every kind of piece, in the order of Piece: the template's name for messages, where the component holds
// the template, whether the piece is a side cannon (placed at an edge, facing the other one) and whether it
// sleeps far from the view (ViewSleep).
struct PieceKind {
    Piece piece;
    const char* templateName;
    platform::Ref<platform::Object> LevelGeneration::*slot;
    bool sideCannon = false;
    bool sleeps = false;
};

constexpr PieceKind kPieceKinds[] = {
    {Piece::Brick, "PREFAB_BRICK", &LevelGeneration::PREFAB_BRICK},
    {Piece::BrickBreakable, "PREFAB_BRICK_BREAKABLE", &LevelGeneration::PREFAB_BRICK_BREAKABLE},
    {Piece::BrickHorizontalScrolling, "PREFAB_BRICK_HORIZONTAL_SCROLLING",
     &LevelGeneration::PREFAB_BRICK_HORIZONTAL_SCROLLING, false, true},
    {Piece::BrickGhost, "PREFAB_BRICK_GHOST", &LevelGeneration::PREFAB_BRICK_GHOST, false, true},
    {Piece::BrickBomb, "PREFAB_BRICK_BOMB", &LevelGeneration::PREFAB_BRICK_BOMB, false, true},
    {Piece::BrickHinge, "PREFAB_BRICK_HINGE", &LevelGeneration::PREFAB_BRICK_HINGE, false, true},
    {Piece::CannonStraight, "PREFAB_ENEMY_SIDE_CANNON_STRAIGHT",
     &LevelGeneration::PREFAB_ENEMY_SIDE_CANNON_STRAIGHT, true, true},
    {Piece::Cannon45, "PREFAB_ENEMY_SIDE_CANNON_45", &LevelGeneration::PREFAB_ENEMY_SIDE_CANNON_45, true,
     true},
    {Piece::CannonBoth, "PREFAB_ENEMY_SIDE_CANNON_BOTH", &LevelGeneration::PREFAB_ENEMY_SIDE_CANNON_BOTH,
     true, true},
    {Piece::Spike, "PREFAB_ENEMY_SPIKE", &LevelGeneration::PREFAB_ENEMY_SPIKE},
    {Piece::PowerupFire, "PREFAB_POWERUP_FIRE", &LevelGeneration::PREFAB_POWERUP_FIRE},
    {Piece::Coin, "PREFAB_COIN", &LevelGeneration::PREFAB_COIN},
};
static_assert(std::size(kPieceKinds) == kPieceCount, "one row per kind of piece");

constexpr bool InPieceOrder() {
    for (std::size_t i = 0; i < kPieceCount; ++i)
        if (static_cast<std::size_t>(kPieceKinds[i].piece) != i) return false;
    return true;
}
static_assert(InPieceOrder(), "the rows follow the order of Piece");

const PieceKind& KindOf(Piece piece) {
    return kPieceKinds[static_cast<std::size_t>(piece)];
}

// The tier record of a level with the values its file gave it: every play starts from them, not from the
// scaling an earlier play of the tier left in the record.
LevelTierDataSet& FileValuesOf(std::int32_t level) {
    LevelTierDataSet& tier = Levels::LevelData(level);
    Levels::RestoreFileValues(tier);
    return tier;
}

}  // namespace

void LevelGeneration::OnCreate() {
    // Reads the tier record when the dump is made, so after an odd level is built it shows the
    // scaled values, not the file's.
    GetScene().AddDumpSection("level", *this, [this] {
        if (!main.currentLevel) return nlohmann::json::object();
        return nlohmann::json::parse(ToLevelFileText(Levels::LevelData(main.currentLevel())));
    });
}

void LevelGeneration::LoadNecessaryData() {
    // What the scene reads of the tier until the answer comes (the sky sizes its clouds by it) is the file's.
    if (main.currentLevel) FileValuesOf(main.currentLevel());
    platform::TuningService& tuning = platform::Services::Tuning();
    tuning.Initialize(platform::Settings::Instance().GetString("tuning.projectId"),
                      {.serviceEnabled = true, .askTimeoutSeconds = kAskTimeoutSeconds});
    // Gives GenerateLevel a profile to work with even if a level is built before any answer has
    // come.
    difficulty = easyDict;
    platform::TuningQuestion question{
        std::string(kDifficultyQuestion),
        {Alternative(kEasyName, easyDict), Alternative(kMediumName, mediumDict),
         Alternative(kHardName, hardDict)},
        platform::AnswerType::AlwaysNew,
        // The answer may come after the scene is gone; the Ref then reads empty.
        [self = platform::Ref<LevelGeneration>(this)](const platform::TuningAnswer& answer) {
            if (LevelGeneration* generation = self.Get()) generation->SetLevelDifficulty(answer);
        },
    };
    std::vector<platform::TuningQuestion> questions;
    // Moved in, because a braced list would copy the question with its attributes and callback.
    questions.push_back(std::move(question));
    tuning.AskQuestions(std::move(questions));
}

// The order matters: the profile must be in place before BuildLevel scales the tier by it, and the
// loading animation ends and the ball's animator is told only once the pieces stand.
void LevelGeneration::SetLevelDifficulty(const platform::TuningAnswer& answer) {
    const DifficultyAnswer choice = ReadDifficultyAnswer(answer.Value());
    difficulty = ProfileOf(choice.difficulty);
    if (choice.reportUse) answer.Use();
    assert(main.currentLevel && "the controller must link the current level");
    BuildLevel(main.currentLevel());
    if (main.disableLoadingAnimation) main.disableLoadingAnimation();
    platform::Object* ball = main.player ? main.player() : nullptr;
    if (auto* animator = ball ? ball->GetComponent<platform::Animator>() : nullptr)
        animator->SetBool("LevelGenerated", true);
}

void LevelGeneration::BuildLevel(std::int32_t level) {
    // A retry scales the file values again; a breather level, which shares its tier's record with the odd
    // level before it, counts its steps by the file's step size whatever was played before.
    LevelTierDataSet& tier = FileValuesOf(level);
    // Level 6 is breather 3 and level 42 is breather 21, the first of the second band. Breathers
    // never reach ScaleTier, so the chosen difficulty does not change them.
    if (level % 2 == 0) {
        GenerateBreatheLevel(level / 2);
        return;
    }
    GenerateLevel(tier);
}

// Returns a reference to one of the component's own maps. Easy, and a value outside the enum,
// leave the switch and get the easy map.
const DifficultyProfile& LevelGeneration::ProfileOf(Difficulty choice) const {
    switch (choice) {
        case Difficulty::Medium:
            return mediumDict;
        case Difficulty::Hard:
            return hardDict;
        case Difficulty::Easy:
            break;
    }
    return easyDict;
}

void LevelGeneration::GenerateLevel(LevelTierDataSet& level) {
    assert(difficulty && "LoadNecessaryData sets the profile before any level is built");
    ScaleTier(level, *difficulty);
    platform::Object* finishLine = PlaceFinishLineCopy();
    PieceSizes sizes = MeasurePieces();
    sizes.finishLineSprite = SpriteSize(finishLine);
    const KOVA::UniformDraw draw = levelSeed ? KOVA::SeededUniform(*levelSeed) : KOVA::SharedUniform;
    const LevelPlan plan = PlanLevel(level, HalfViewWidth(), sizes, draw);
    // The pieces' own random streams come from the level's seed and each piece's place. Without a seed of
    // its own the level takes the shared generator's next draw without using it up, so the draws of the
    // rest of the run stay as they were.
    piecesSeed_ = levelSeed ? *levelSeed : std::mt19937_64(platform::Random::Engine())();
    Build(plan, finishLine);
}

// Fills in just the two sizes its planner reads. No draw is passed, so the trail comes from the
// shared generator.
void LevelGeneration::GenerateBreatheLevel(std::int32_t level) {
    platform::Object* finishLine = PlaceFinishLineCopy();
    PieceSizes sizes;
    sizes.coinSprite = SpriteSize(PREFAB_COIN.Get());
    sizes.finishLineSprite = SpriteSize(finishLine);
    Build(PlanBreatheLevel(level, HalfViewWidth(), sizes), finishLine);
}

const platform::Ref<platform::Object>& LevelGeneration::Template(Piece piece) const {
    return this->*KindOf(piece).slot;
}

// Reads box colliders on the templates themselves, before anything is placed. A piece whose
// template or box is missing keeps the size PieceSizes starts with.
PieceSizes LevelGeneration::MeasurePieces() const {
    PieceSizes sizes;
    for (std::size_t i = 0; i < kPieceCount; ++i) {
        const platform::Object* object = Template(static_cast<Piece>(i)).Get();
        const auto* box = object ? object->GetComponent<platform::BoxCollider>() : nullptr;
        if (box) sizes.collider[i] = box->Size();
    }
    return sizes;
}

float LevelGeneration::HalfViewWidth() const {
    const platform::Camera* camera = platform::Camera::Main(GetScene());
    if (!camera) {
        platform::LogWarning("LEVELGEN: scene " + GetScene().Name() +
                             " has no main camera; laid out in a view of width 0");
        return 0;
    }
    return camera->HalfWidth();
}

// Puts the copy at the origin for measuring; Build moves it once the plan is known. Null means
// that no template is set, and the level is then built without a finish line.
platform::Object* LevelGeneration::PlaceFinishLineCopy() {
    assert(main.levelComplete && "the controller must link its finish line");
    platform::Ref<platform::Object>& levelComplete = main.levelComplete();
    const platform::Object* finishTemplate = levelComplete.Get();
    if (!finishTemplate) {
        platform::LogWarning("LEVELGEN: " + GetObject().Path() +
                             " has no finish line template; the level has no end");
        return nullptr;
    }
    platform::Object& copy = GetScene().Instantiate(*finishTemplate, platform::Vec3{0, 0, 0});
    // `levelComplete` refers to the controller's own link, so from here the controller sees the
    // placed copy instead of the template, and a later call would copy that copy.
    levelComplete = copy;
    return &copy;
}

platform::Object* LevelGeneration::PlacePiece(const Placement& p, const platform::Object& original,
                                              platform::Object* parent) {
    platform::Scene& scene = GetScene();
    if (KindOf(p.piece).sideCannon) {
        // Placed in the middle first; only a copy that carries a cannon is turned to fire away from its
        // edge and goes there.
        platform::Object& copy = scene.Instantiate(original, platform::Vec3{0, p.position.y, 0});
        if (auto* cannon = copy.GetComponent<Cannon>()) {
            cannon->SetCDirection(*p.edge == Edge::Left ? Cannon::Direction::Right : Cannon::Direction::Left);
            cannon->SetSeed(platform::RandomStream::Mix(piecesSeed_, PlaceKey(p.position)));
            copy.SetPosition(platform::Vec3{p.position, 0});
        }
        return &copy;
    }
    // Copied straight under its brick, so that it goes with it, at its world place and size.
    platform::Object& copy = scene.Instantiate(original, platform::Vec3{p.position, 0}, 0, parent);
    if (parent) copy.SetLossyScale(original.LocalScale());
    if (p.piece == Piece::Coin && main.starPlaced) main.starPlaced(copy);
    return &copy;
}

void LevelGeneration::Build(const LevelPlan& plan, platform::Object* finishLine) {
    // Looked up once: a level places thousands of pieces.
    std::array<const platform::Object*, kPieceCount> templates{};
    std::array<TreeSize, kPieceCount> sizes{};
    for (std::size_t i = 0; i < kPieceCount; ++i) {
        templates[i] = Template(static_cast<Piece>(i)).Get();
        if (templates[i]) sizes[i] = SizeOf(*templates[i]);
    }
    std::array<bool, kPieceCount> reported{};
    TreeSize total;
    std::size_t sleepers = 0;
    for (const Placement& p : plan.pieces) {
        const auto kind = static_cast<std::size_t>(p.piece);
        if (templates[kind]) {
            total.objects += sizes[kind].objects;
            total.components += sizes[kind].components;
            sleepers += KindOf(p.piece).sleeps ? 1 : 0;
            continue;
        }
        if (reported[kind]) continue;
        reported[kind] = true;
        platform::LogWarning("LEVELGEN: " + GetObject().Path() + ": " + KindOf(p.piece).templateName +
                             " is not set; those pieces are left out");
    }
    GetScene().Reserve(total.objects, total.components);
    auto* sleep = GetObject().GetComponent<ViewSleep>();
    if (sleep) sleep->Reserve(sleepers);
    std::vector<platform::Object*> placed;
    placed.reserve(plan.pieces.size());
    for (const Placement& p : plan.pieces) {
        const platform::Object* original = templates[static_cast<std::size_t>(p.piece)];
        platform::Object* parent = p.parent ? placed[*p.parent] : nullptr;
        // A spike or power-up whose brick was left out goes too.
        const bool placeable = original && (!p.parent || parent);
        placed.push_back(placeable ? PlacePiece(p, *original, parent) : nullptr);
    }
    // Only the kinds that can sleep are offered: a level places thousands of pieces.
    if (sleep)
        for (std::size_t i = 0; i < placed.size(); ++i)
            if (placed[i] && KindOf(plan.pieces[i].piece).sleeps) sleep->Track(*placed[i]);
    if (finishLine) {
        const float k = plan.finishLine.scale;
        finishLine->SetLocalScale({k, k, 1});
        finishLine->SetPosition(platform::Vec3{plan.finishLine.position, 0});
    }
}
