/*
 * Binds the draws to platform::Random, using either the shared generator or a seeded engine.
 */
#include "game/levelgen/k_random.h"

#include <memory>
#include <random>

#include "platform/core/random.h"

namespace KOVA {

float SharedUniform(float a, float b) {
    return platform::Random::Range(a, b);
}

UniformDraw SeededUniform(std::uint64_t seed) {
    // Shared by copies of the returned function, which therefore continue one sequence instead of
    // each replaying it.
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine](float a, float b) { return platform::Random::Range(*engine, a, b); };
}

bool KRandom::GetChance(float weight1, float weight2, const UniformDraw& draw) {
    const float total = weight1 + weight2;
    if (total <= 0) return false;
    return draw(0.0f, total) <= weight1;
}

}  // namespace KOVA
