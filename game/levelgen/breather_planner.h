// The layout of a breather level: a zig-zag trail of star pickups and the finish line, nothing else. The
// trail heads for a random target x, one star per pass, each a star's half width further sideways and one
// spacing lower; a pass that finds the target reached or passed turns back toward a fresh target instead of
// placing a star. Later breathers run longer trails with sparser stars.
#pragma once

#include <cstdint>

#include "game/levelgen/k_random.h"
#include "game/levelgen/level_plan.h"

struct BreatherBand {
    int count;      // the trail loop runs count - 1 passes
    float spacing;  // world units between two stars in height
};

// Breathers 1-20: 40 passes of 1.5; 21-40: 50 of 2; 41-99: 60 of 3; 100 and above, and 0 and below: 80 of 5.
BreatherBand BreatherBandFor(std::int32_t breather);

// The stars and the finish line of breather number `breather` (level / 2); halfWidth is W, half the view
// width.
LevelPlan PlanBreatheLevel(std::int32_t breather, float halfWidth, const PieceSizes& sizes,
                           const KOVA::UniformDraw& draw = KOVA::SharedUniform);
