// LevelTierDataSet: the recipe of a level tier, as a level file holds it. The weights are relative within
// their group and used as they come: the brick group and the side-cannon group feed weighted picks, the spike
// pair and the power-up pair two-way chance tests. A default record weights only "no brick".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct LevelTierDataSet {
    std::int32_t levelSteps = 0;       // number of the last step; step i lies at y = -i * levelStepSize
    float levelStepSize = 1.0f;        // world units between two steps
    std::int32_t levelRangeFirst = 1;  // first tier number served, inclusive
    std::int32_t levelRangeLast = 1;   // last tier number served, inclusive
    float brickNo = 1.0f;
    float brickStandard = 0;
    float brickBreakable = 0;
    float brickHorizontallyScrolling = 0;
    float brickGhost = 0;
    float brickBomb = 0;
    float brickHinge = 0;
    float enemySpike = 0;
    float enemySpikeNo = 0;
    float enemySideNo = 0;
    float enemySideCannonStraight = 0;
    float enemySideCannon45 = 0;
    float enemySideCannonBoth = 0;
    float powerupNo = 0;
    float powerupFire = 0;

    bool operator==(const LevelTierDataSet&) const = default;
};

// The level file text: one compact JSON object, the 19 members in field order, floats printed shortest.
std::string ToLevelFileText(const LevelTierDataSet& tier);

// What a level file may ask for: the generator places a whole level within one frame. 10,000 steps (about
// 7,500 pieces, the level the benchmarks build and step) take about 3 ms; a billion would take minutes and
// gigabytes. Steps closer than a brick with a spike or power-up on it stands tall would pile the rows into
// each other, and moving bricks would sweep through the piles: at 0.1 a frame took half a second. No
// profile shrinks the step. Weights above kMaxWeight could overflow their group's sum.
inline constexpr std::int32_t kMaxLevelSteps = 10000;
inline constexpr float kMinLevelStepSize = 1.0f;
inline constexpr float kMaxLevelStepSize = 100.0f;
inline constexpr float kMaxWeight = 1e6f;

// Reads a level file. A member that is missing keeps its default and an unknown member is ignored, both with
// a warning naming source; text that is not a JSON object (or nested too deep), a member of the wrong type,
// an integer outside 32 bits or a range whose first number is above its last makes the whole file unreadable
// (warning, nothing returned). Values that parse but cannot be built are clamped with a warning naming the
// member: levelSteps to kMaxLevelSteps, levelStepSize into [kMinLevelStepSize, kMaxLevelStepSize] (0 or
// below gives the default 1), a negative weight to 0 and a huge one to kMaxWeight.
std::optional<LevelTierDataSet> ParseLevelFile(std::string_view text, const std::string& source);

// "levels" + first + "_" + last + ".json", the name a tier's file is saved under.
std::string LevelFileName(const LevelTierDataSet& tier);
