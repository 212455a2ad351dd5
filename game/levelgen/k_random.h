// KRandom: the level generator's two random draws. A weighted pick chooses one item of an ordered list of
// (item, weight) pairs with probability weight / sum; a chance test says yes with probability
// weight1 / (weight1 + weight2). Weights are used as they come, never normalised. Both draw from the game's
// shared generator unless given another uniform source (tests hand in a scripted one to hit the boundaries).
#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <span>

namespace KOVA {

// A uniform float over [a, b], both ends possible.
using UniformDraw = std::function<float(float a, float b)>;

// The game's shared generator (platform::Random::Range).
float SharedUniform(float a, float b);

// A generator of its own, seeded: the same seed gives the same draws whatever else the game drew.
UniformDraw SeededUniform(std::uint64_t seed);

template <class T>
struct Weighted {
    T item;
    float weight;
};

class KRandom {
public:
    // Draws r in [0, 1] and returns the first item whose bound (c / sum, (c + w) / sum] holds r, c being the
    // weights before it. A zero weight is never chosen. The first item is returned without a draw when the
    // weights sum to 0 or less, and after the draw when no bound holds r (r exactly 0).
    template <class T>
    static T GetRandomType(std::span<const Weighted<T>> weightedSet,
                           const UniformDraw& draw = SharedUniform) {
        assert(!weightedSet.empty());
        float sum = 0;
        for (const auto& pair : weightedSet) sum += pair.weight;
        if (sum <= 0) return weightedSet.front().item;
        const float r = draw(0.0f, 1.0f);
        float c = 0;
        for (const auto& [item, w] : weightedSet) {
            if (r > c / sum && r <= (c + w) / sum) return item;
            c += w;
        }
        return weightedSet.front().item;
    }

    // r uniform in [0, weight1 + weight2]; true when r <= weight1. False without a draw when the total is 0
    // or less.
    static bool GetChance(float weight1, float weight2, const UniformDraw& draw = SharedUniform);
};

}  // namespace KOVA
