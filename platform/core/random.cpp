/*
 * Float draws work on an engine passed in; the overloads without one hand over the shared engine,
 * which is seeded from the system at first use.
 */
#include "platform/core/random.h"

namespace platform {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

float Random::Value() {
    return Value(Engine());
}

float Random::Value(std::mt19937_64& engine) {
    // 24 bits of the draw over 2^24 - 1 reaches 1.0 exactly, so both ends are included.
    const auto bits = static_cast<std::uint32_t>(engine() >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) {
    return Range(Engine(), a, b);
}

float Random::Range(std::mt19937_64& engine, float a, float b) {
    return a + (b - a) * Value(engine);
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Widened to 64 bits because b - a can overflow int: from -2147483648 to 2147483647 the span
    // is 4294967295. The return above keeps span at 1 or more, so span - 1 cannot wrap.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    std::uniform_int_distribution<std::uint64_t> dist(0, span - 1);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(dist(Engine())));
}

void Random::Seed(std::uint64_t seed) {
    Engine().seed(seed);
}
void Random::SeedFromSystem() {
    Engine().seed(std::random_device{}());
}

}  // namespace platform
