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

}  // namespace platform
