// The one shared random generator of the game. Unseeded runs draw a seed from the system; Seed() makes a run
// reproducible. Float draws over [a, b] include both ends; integer draws over [a, b) exclude b.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    // Float in [a, b], both ends included.
    static float Range(float a, float b);
    // Integer in [a, b); returns a when b <= a.
    static int Range(int a, int b);
    // Float in [0, 1].
    static float Value();
    // The same draws from an engine of the caller's (a level drawn from a seed of its own).
    static float Value(std::mt19937_64& engine);
    static float Range(std::mt19937_64& engine, float a, float b);

    // Reseeds the shared generator.
    static void Seed(std::uint64_t seed);
    // Reseeds from the system.
    static void SeedFromSystem();

    static std::mt19937_64& Engine();
};

// A small generator of one piece's own (splitmix64): eight bytes, seeded at once, so that thousands of pieces
// can each draw from a stream that no other piece's draws move. The same draws as Random's.
class RandomStream {
public:
    using result_type = std::uint64_t;
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}
    // A seed of its own for each of many things (a piece at a place) from one seed (the level's).
    [[nodiscard]] static std::uint64_t Mix(std::uint64_t seed, std::uint64_t salt);

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT64_MAX; }
    result_type operator()();
    // Float in [a, b], both ends included.
    float Range(float a, float b);
    // Integer in [a, b); returns a when b <= a.
    int Range(int a, int b);

private:
    std::uint64_t state_;
};

}  // namespace platform
