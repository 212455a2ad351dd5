/*
 * Supplies random numbers from a Mersenne Twister engine, shared or passed in, and from
 * RandomStream, which steps a counter and scrambles it. Both share UnitOf for floats and IntRange
 * for integers, so integer ranges leave out b in either.
 */
#include "platform/core/random.h"

namespace platform {
namespace {

// 24 bits of a draw over 2^24 - 1 reaches 1.0 exactly, so both ends are included.
float UnitOf(std::uint64_t draw) {
    // Keeps the top 24 bits, as many as a float holds exactly.
    const auto bits = static_cast<std::uint32_t>(draw >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

std::uint64_t Finish(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

template <class Engine>
int IntRange(Engine& engine, int a, int b) {
    // An empty or reversed range gives a without using up a draw, and keeps span - 1 from
    // wrapping.
    if (b <= a) return a;
    // Widened first, since the span of two ints can exceed an int. For 0 and 3 it is 3, so draws
    // run 0 to 2.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    std::uniform_int_distribution<std::uint64_t> dist(0, span - 1);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(dist(engine)));
}

}  // namespace

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

float Random::Value() {
    return Value(Engine());
}

float Random::Value(std::mt19937_64& engine) {
    return UnitOf(engine());
}

float Random::Range(float a, float b) {
    return Range(Engine(), a, b);
}

float Random::Range(std::mt19937_64& engine, float a, float b) {
    return a + (b - a) * Value(engine);
}

int Random::Range(int a, int b) {
    return IntRange(Engine(), a, b);
}

void Random::Seed(std::uint64_t seed) {
    Engine().seed(seed);
}
void Random::SeedFromSystem() {
    Engine().seed(std::random_device{}());
}

// Finish maps 0 to 0, so without the added constant salt 0 would leave the seed unsalted.
std::uint64_t RandomStream::Mix(std::uint64_t seed, std::uint64_t salt) {
    return Finish(seed ^ Finish(salt + 0x9e3779b97f4a7c15ULL));
}

RandomStream::result_type RandomStream::operator()() {
    state_ += 0x9e3779b97f4a7c15ULL;
    return Finish(state_);
}

float RandomStream::Range(float a, float b) {
    return a + (b - a) * UnitOf((*this)());
}

int RandomStream::Range(int a, int b) {
    return IntRange(*this, a, b);
}

}  // namespace platform
