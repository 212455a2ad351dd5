// The layout of an ordinary level. Steps 2 to levelSteps each get, in this order of draws: a brick kind or
// none, the brick's x, then from step 7 on a spike or else maybe a fire power-up on it, then a cannon kind or
// none for the left edge and for the right. A step with a brick below step 7 is finished after the brick, so
// the early steps get side cannons only when they have no brick; steps 0 and 1 stay empty as a run-in. The
// finish line goes one step below the last step.
#pragma once

#include <optional>

#include "game/levelgen/k_random.h"
#include "game/levelgen/level_plan.h"
#include "game/levelgen/level_tier_data_set.h"

// A brick kind drawn by the tier's brick weights; none first, so every fallback of the pick means no brick.
std::optional<Piece> GetRandomBrickType(const LevelTierDataSet& level,
                                        const KOVA::UniformDraw& draw = KOVA::SharedUniform);

// A side cannon kind drawn by the tier's side weights; none first, so every fallback means no cannon.
std::optional<Piece> GetRandomSideEnemyType(const LevelTierDataSet& level,
                                            const KOVA::UniformDraw& draw = KOVA::SharedUniform);

// The finish line's place below lastY (the last row's height, 0 for none) by gap, and its scale to span 2 *
// W.
FinishLinePlacement PlaceFinishLine(float lastY, float gap, platform::Vec2 sprite, float halfWidth);

// The pieces and the finish line of a level from an already scaled tier; halfWidth is W, half the view width.
LevelPlan PlanLevel(const LevelTierDataSet& level, float halfWidth, const PieceSizes& sizes,
                    const KOVA::UniformDraw& draw = KOVA::SharedUniform);
