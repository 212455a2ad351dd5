// LevelGeneration: builds the level of one run of the gameplay scene. LoadNecessaryData asks the tuning
// service which difficulty profile to play ("HowHard"); the answer's callback picks the profile and builds
// the level at once: an ordinary level from the tier of an odd level number, a breather level for an even
// one. The layout is worked out by the planners (level_planner.h, breather_planner.h); this component copies
// the templates the scene gave it accordingly. Placed pieces are free-standing objects of the scene (spikes
// and power-ups are children of their bricks) and go with it; the component keeps no list of them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game/levelgen/difficulty_profile.h"
#include "game/levelgen/level_plan.h"
#include "game/levelgen/level_tier_data_set.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class TuningAnswer;
}

// What the generator needs of the game controller on the same object. The controller fills it in when it is
// created; only currentLevel and levelComplete are required.
struct MainLink {
    std::function<std::int32_t()> currentLevel;  // the saved level number
    // The controller's finish line: the template until a level is built, then the placed copy.
    std::function<platform::Ref<platform::Object>&()> levelComplete;
    std::function<platform::Object*()> player;               // the ball; its animator gets "LevelGenerated"
    std::function<void()> disableLoadingAnimation;           // the menu's loading animation
    std::function<void(platform::Object& star)> starPlaced;  // hands a placed star pickup the controller
};

class LevelGeneration : public platform::ComponentOf<LevelGeneration> {
public:
    MainLink main;
    platform::Ref<platform::Object> PREFAB_BRICK;
    platform::Ref<platform::Object> PREFAB_BRICK_BREAKABLE;
    platform::Ref<platform::Object> PREFAB_BRICK_HORIZONTAL_SCROLLING;
    platform::Ref<platform::Object> PREFAB_BRICK_GHOST;
    platform::Ref<platform::Object> PREFAB_BRICK_BOMB;
    platform::Ref<platform::Object> PREFAB_BRICK_HINGE;
    platform::Ref<platform::Object> PREFAB_ENEMY_SIDE_CANNON_STRAIGHT;
    platform::Ref<platform::Object> PREFAB_ENEMY_SIDE_CANNON_45;
    platform::Ref<platform::Object> PREFAB_ENEMY_SIDE_CANNON_BOTH;
    platform::Ref<platform::Object> PREFAB_ENEMY_SPIKE;
    platform::Ref<platform::Object> PREFAB_POWERUP_FIRE;
    platform::Ref<platform::Object> PREFAB_COIN;
    std::optional<DifficultyProfile> difficulty;  // absent until LoadNecessaryData
    // When set, an ordinary level is drawn from a generator of its own with this seed, so the designer's
    // preview and a play of it show the same layout; unset, from the game's shared generator.
    std::optional<std::uint64_t> levelSeed;
    DifficultyProfile easyDict = EasyProfile();
    DifficultyProfile mediumDict = MediumProfile();
    DifficultyProfile hardDict = HardProfile();

    [[nodiscard]] const char* TypeName() const override { return "LevelGeneration"; }
    // Registers the "level" section of the state dump: the tier record of the current level.
    void OnCreate() override;

    // Puts back the file values of the current level's tier record, starts easy and asks the tuning service
    // "HowHard"; returns at once. Each start of the scene calls it.
    void LoadNecessaryData();
    // The answer's callback: chooses the profile, reports use of a recognised answer, builds the level, hides
    // the loading animation and tells the ball the level is there.
    void SetLevelDifficulty(const platform::TuningAnswer& answer);

    // Scales level in place by the profile in force and places its pieces and the finish line.
    void GenerateLevel(LevelTierDataSet& level);
    // Places the star trail and the finish line of breather number `level` (the level number / 2).
    void GenerateBreatheLevel(std::int32_t level);
    // The template of a kind of piece (empty when the scene set none).
    [[nodiscard]] const platform::Ref<platform::Object>& Template(Piece piece) const;
    // The collider sizes of the templates, the sizes the planners space pieces by (the finish line's sprite
    // size is the placed copy's, left at zero here).
    [[nodiscard]] PieceSizes MeasurePieces() const;
    // Half the main camera's view width, W.
    [[nodiscard]] float HalfViewWidth() const;

private:
    [[nodiscard]] const DifficultyProfile& ProfileOf(Difficulty choice) const;
    // An ordinary level for an odd level number, a breather for an even one, each from the file values of
    // the level's tier record.
    void BuildLevel(std::int32_t level);
    // Copies the finish line template to the origin and makes the copy the controller's finish line.
    platform::Object* PlaceFinishLineCopy();
    // A copy of the piece's template as planned.
    platform::Object* PlacePiece(const Placement& placement, const platform::Object& original,
                                 platform::Object* parent);
    void Build(const LevelPlan& plan, platform::Object* finishLine);

    std::uint64_t piecesSeed_ = 0;  // of the level being built
};
