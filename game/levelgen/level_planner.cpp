/*
 * Walks a tier's steps downward and turns random draws into a list of placements, creating no
 * objects. The number and order of draws decide the layout: with the same tier, sizes and seed, an
 * added, dropped or reordered draw changes everything placed after it. The list only grows, so a
 * brick's index stays valid as the parent of what sits on it. The height of the last step then
 * fixes the finish line.
 */
#include "game/levelgen/level_planner.h"

#include <array>
#include <cstdint>

using KOVA::KRandom;
using KOVA::Weighted;

namespace {

platform::Vec2 Size(const PieceSizes& sizes, Piece piece) {
    return sizes.collider[static_cast<std::size_t>(piece)];
}

// A brick anywhere across the row such that its collider stays inside the view.
Placement PlaceBrick(Piece kind, float y, float halfWidth, const PieceSizes& sizes,
                     const KOVA::UniformDraw& draw) {
    // The centre may range over W less half the brick: with W = 5 and a brick 2 wide, x lies
    // between -4 and 4, so its sides reach the view edges at most.
    const float m = halfWidth - 0.5f * Size(sizes, kind).x;
    return {kind, {draw(-m, m), y}, std::nullopt, std::nullopt};
}

// A spike or power-up centred on the brick, resting on its top face.
Placement PlaceOnBrick(Piece kind, std::size_t brickIndex, const Placement& brick, const PieceSizes& sizes) {
    // Both positions are centres, so half of each height is added: a brick 1 high at y = -21
    // carries a spike 0.5 high at -21 + 0.25 + 0.5 = -20.25.
    const float y = brick.position.y + 0.5f * Size(sizes, kind).y + 0.5f * Size(sizes, brick.piece).y;
    return {kind, {brick.position.x, y}, brickIndex, std::nullopt};
}

// The spike test first; the power-up test only when it fails, so a brick carries at most one of them.
std::optional<Piece> DrawBrickTopper(const LevelTierDataSet& level, const KOVA::UniformDraw& draw) {
    if (KRandom::GetChance(level.enemySpike, level.enemySpikeNo, draw)) return Piece::Spike;
    if (KRandom::GetChance(level.powerupFire, level.powerupNo, draw)) return Piece::PowerupFire;
    return std::nullopt;
}

constexpr std::int64_t kFirstStep = 2;
constexpr std::int64_t kFirstArmedStep = 7;  // first step whose brick may carry a spike or power-up

}  // namespace

std::optional<Piece> GetRandomBrickType(const LevelTierDataSet& level, const KOVA::UniformDraw& draw) {
    // "No brick" is an entry with its own weight: brickNo 1 against brickStandard 6 leaves about
    // one step in seven empty.
    const std::array<Weighted<std::optional<Piece>>, 7> set = {{
        {std::nullopt, level.brickNo},
        {Piece::Brick, level.brickStandard},
        {Piece::BrickBreakable, level.brickBreakable},
        {Piece::BrickHorizontalScrolling, level.brickHorizontallyScrolling},
        {Piece::BrickGhost, level.brickGhost},
        {Piece::BrickBomb, level.brickBomb},
        {Piece::BrickHinge, level.brickHinge},
    }};
    return KRandom::GetRandomType<std::optional<Piece>>(set, draw);
}

std::optional<Piece> GetRandomSideEnemyType(const LevelTierDataSet& level, const KOVA::UniformDraw& draw) {
    const std::array<Weighted<std::optional<Piece>>, 4> set = {{
        {std::nullopt, level.enemySideNo},
        {Piece::CannonStraight, level.enemySideCannonStraight},
        {Piece::Cannon45, level.enemySideCannon45},
        {Piece::CannonBoth, level.enemySideCannonBoth},
    }};
    return KRandom::GetRandomType<std::optional<Piece>>(set, draw);
}

FinishLinePlacement PlaceFinishLine(float lastY, float gap, platform::Vec2 sprite, float halfWidth) {
    // With lastY -180, gap 3, a sprite 4 by 2 and W = 5, y is -180 - 3 - 1 = -184 and the scale 5
    // / 2 = 2.5. The sprite width is a divisor, so the caller must fill in the size that
    // MeasurePieces leaves at zero.
    return {{0.0f, lastY - gap - sprite.y * 0.5f}, halfWidth / (sprite.x * 0.5f)};
}

LevelPlan PlanLevel(const LevelTierDataSet& level, float halfWidth, const PieceSizes& sizes,
                    const KOVA::UniformDraw& draw) {
    LevelPlan plan;
    // Stays 0 when levelSteps is below 2 and the loop never runs; the finish line then lies one
    // gap below the origin.
    float lastY = 0;
    // A 64-bit step counter: the scaled step count may be the largest 32-bit integer.
    for (std::int64_t i = kFirstStep; i <= level.levelSteps; ++i) {
        // Multiplied out from the step number rather than summed, so rounding errors don't build
        // up down a long level.
        const float y = -(static_cast<float>(i) * level.levelStepSize);
        lastY = y;
        if (const auto brick = GetRandomBrickType(level, draw)) {
            // Taken before the push, when the size equals the slot the brick will get. An index is
            // kept because growth of the vector may move its elements.
            const std::size_t brickIndex = plan.pieces.size();
            plan.pieces.push_back(PlaceBrick(*brick, y, halfWidth, sizes, draw));
            if (i < kFirstArmedStep) continue;
            if (const auto topper = DrawBrickTopper(level, draw))
                plan.pieces.push_back(PlaceOnBrick(*topper, brickIndex, plan.pieces[brickIndex], sizes));
        }
        // The edges are drawn independently, so one step may have a cannon on both sides.
        for (const Edge edge : {Edge::Left, Edge::Right}) {
            const auto cannon = GetRandomSideEnemyType(level, draw);
            if (!cannon) continue;
            const float x = edge == Edge::Left ? -halfWidth : halfWidth;
            plan.pieces.push_back({*cannon, {x, y}, std::nullopt, edge});
        }
    }
    plan.finishLine = PlaceFinishLine(lastY, level.levelStepSize, sizes.finishLineSprite, halfWidth);
    return plan;
}
