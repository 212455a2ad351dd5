/*
 * Builds the trail in a single loop whose passes either place a star or turn, then hands the last
 * height reached to PlaceFinishLine.
 */
#include "game/levelgen/breather_planner.h"

#include "game/levelgen/level_planner.h"

BreatherBand BreatherBandFor(std::int32_t breather) {
    if (breather >= 1 && breather <= 20) return {40, 1.5f};
    if (breather >= 21 && breather <= 40) return {50, 2.0f};
    if (breather >= 41 && breather <= 99) return {60, 3.0f};
    return {80, 5.0f};
}

LevelPlan PlanBreatheLevel(std::int32_t breather, float halfWidth, const PieceSizes& sizes,
                           const KOVA::UniformDraw& draw) {
    const BreatherBand band = BreatherBandFor(breather);
    const float w = sizes.coinSprite.x * 0.5f;
    const float s = sizes.coinSprite.x;
    // Not symmetric: the leftmost target lets a star come within w of the left edge, the rightmost keeps it s
    // from the right edge.
    const float xMin = w - halfWidth;
    const float xMax = halfWidth - s;

    float target = draw(xMin, xMax);
    float x = draw(xMin, xMax);
    float dir = x > target ? -1.0f : 1.0f;
    float y = 0;
    LevelPlan plan;
    for (int pass = 1; pass < band.count; ++pass) {
        // A turn uses up a pass without moving down. A count of 40 gives 39 passes, so a trail
        // that turns 3 times has 36 stars.
        const bool heading = dir < 0 ? x > target : x < target;
        if (heading) {
            y -= band.spacing;
            plan.pieces.push_back({Piece::Coin, {x + w * dir, y}, std::nullopt, std::nullopt});
            x += w * dir;
        } else {
            dir = -dir;
            // Drawn between the current x and the edge now ahead, so the new target lies in the
            // new direction even when the last step overshot the old one.
            target = dir > 0 ? draw(x, xMax) : draw(xMin, x);
        }
    }
    plan.finishLine = PlaceFinishLine(y, band.spacing, sizes.finishLineSprite, halfWidth);
    return plan;
}
