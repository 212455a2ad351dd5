// The fifteen weight sliders of LevelCreator, each with the tier field it edits and the group it is compared
// in, in the order the controls are filled from a file (bricks, spikes, side cannons, power-ups).
#pragma once

#include <array>
#include <cstddef>

#include "tools/level_designer/level_creator.h"

// The values run from 0 without gaps, so a group cast to std::size_t can index an array of
// kWeightGroupCount entries.
enum class WeightGroup { Bricks = 0, Spikes = 1, SideEnemies = 2, Powerups = 3 };
// Kept by hand: a new group needs this count raised with it.
inline constexpr std::size_t kWeightGroupCount = 4;

// Ties a slider to the tier field it edits through pointers to members, which name a place in the
// class and not in one object. The same row therefore works for any creator and any tier, as
// creator.*row.slider and tier.*row.field.
struct WeightControl {
    // A plain string that the compiler does not check against the slider member beside it, so
    // renaming one means renaming the other.
    const char* name;  // the control's object, named after its LevelCreator field
    platform::Ref<platform::Slider> LevelCreator::*slider;
    float LevelTierDataSet::*field;
    WeightGroup group;
    const char* caption;  // what the screen calls it
};

// Rows of a group stand together, each group opening with its "no" choice: 7 for bricks, 2 for
// spikes, 4 for side cannons and 2 for power-ups. The size is written out, so a sixteenth row
// fails to compile until it is raised, while a removed row without lowering it leaves a last entry
// of null pointers. Slider and field names do not always match, as with the moving brick, so each
// pair is spelled out.
inline const std::array<WeightControl, 15> kWeightControls = {{
    {"brickNoSlider", &LevelCreator::brickNoSlider, &LevelTierDataSet::brickNo, WeightGroup::Bricks,
     "no brick"},
    {"brickStandardSlider", &LevelCreator::brickStandardSlider, &LevelTierDataSet::brickStandard,
     WeightGroup::Bricks, "standard"},
    {"brickHorizontalScrollingSlider", &LevelCreator::brickHorizontalScrollingSlider,
     &LevelTierDataSet::brickHorizontallyScrolling, WeightGroup::Bricks, "moving"},
    {"brickGhostSlider", &LevelCreator::brickGhostSlider, &LevelTierDataSet::brickGhost, WeightGroup::Bricks,
     "ghost"},
    {"brickBreakableSlider", &LevelCreator::brickBreakableSlider, &LevelTierDataSet::brickBreakable,
     WeightGroup::Bricks, "breakable"},
    {"brickBombSlider", &LevelCreator::brickBombSlider, &LevelTierDataSet::brickBomb, WeightGroup::Bricks,
     "bomb"},
    {"brickHingeSlider", &LevelCreator::brickHingeSlider, &LevelTierDataSet::brickHinge, WeightGroup::Bricks,
     "hinged"},
    {"enemySpikeNoSlider", &LevelCreator::enemySpikeNoSlider, &LevelTierDataSet::enemySpikeNo,
     WeightGroup::Spikes, "no spike"},
    {"enemySpikeSlider", &LevelCreator::enemySpikeSlider, &LevelTierDataSet::enemySpike, WeightGroup::Spikes,
     "spike"},
    {"enemySideNoSlider", &LevelCreator::enemySideNoSlider, &LevelTierDataSet::enemySideNo,
     WeightGroup::SideEnemies, "no cannon"},
    {"enemySideCannonStraightSlider", &LevelCreator::enemySideCannonStraightSlider,
     &LevelTierDataSet::enemySideCannonStraight, WeightGroup::SideEnemies, "straight"},
    {"enemySideCannon45Slider", &LevelCreator::enemySideCannon45Slider, &LevelTierDataSet::enemySideCannon45,
     WeightGroup::SideEnemies, "45 degrees"},
    {"enemySideCannonBothSlider", &LevelCreator::enemySideCannonBothSlider,
     &LevelTierDataSet::enemySideCannonBoth, WeightGroup::SideEnemies, "both ways"},
    {"powerupNoSlider", &LevelCreator::powerupNoSlider, &LevelTierDataSet::powerupNo, WeightGroup::Powerups,
     "no power-up"},
    {"powerupFireSlider", &LevelCreator::powerupFireSlider, &LevelTierDataSet::powerupFire,
     WeightGroup::Powerups, "fire"},
}};
