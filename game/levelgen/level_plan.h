// LevelPlan: where every piece of a level goes, worked out before any object is made. The planners fill it
// from a tier (or a breather number), the half view width W and a uniform random source; LevelGeneration then
// copies the templates accordingly. Pieces are listed in creation order; every copy is placed unrotated.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/math.h"

// One kind per template of LevelGeneration (its table of kinds follows this order); Coin stays last.
enum class Piece {
    Brick = 0,
    BrickBreakable = 1,
    BrickHorizontalScrolling = 2,
    BrickGhost = 3,
    BrickBomb = 4,
    BrickHinge = 5,
    CannonStraight = 6,
    Cannon45 = 7,
    CannonBoth = 8,
    Spike = 9,
    PowerupFire = 10,
    Coin = 11,
};
inline constexpr std::size_t kPieceCount = static_cast<std::size_t>(Piece::Coin) + 1;

// The edge of the view a side cannon stands on; it fires toward the other one.
enum class Edge { Left = 0, Right = 1 };

struct Placement {
    Piece piece;
    platform::Vec2 position;            // world units; a side cannon's place at its edge
    std::optional<std::size_t> parent;  // spikes and power-ups: index of the brick they sit on
    std::optional<Edge> edge;           // side cannons only
};

// The finish line, stretched to the view width with its proportions kept.
struct FinishLinePlacement {
    platform::Vec2 position;
    float scale = 1;  // uniform in x and y
};

struct LevelPlan {
    std::vector<Placement> pieces;
    FinishLinePlacement finishLine;
};

// The template sizes the planners space pieces by, in the templates' own units: box collider sizes of the
// bricks, the spike and the power-up; sprite bounds of the star pickup and the finish line. Indexed by Piece.
struct PieceSizes {
    std::array<platform::Vec2, kPieceCount> collider{};
    platform::Vec2 coinSprite;
    platform::Vec2 finishLineSprite;
};
