// Gradient: a colour that varies over 0..1, made of colour keys and alpha keys blended linearly between them
// — the colour along a trail, of a particle over its life, or the pick of a particle's start colour.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {

struct ColorKey {
    Color color;  // alpha ignored: alpha keys carry it
    float time = 0;
};

struct AlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    // Opaque white all along.
    Gradient() = default;
    // From a at 0 to b at 1, alpha included.
    Gradient(Color a, Color b);
    // Keys in any order; times are clamped to 0..1. Empty lists mean white, opaque.
    Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);

    [[nodiscard]] Color Evaluate(float t) const;
    [[nodiscard]] const std::vector<ColorKey>& ColorKeys() const { return colorKeys_; }
    [[nodiscard]] const std::vector<AlphaKey>& AlphaKeys() const { return alphaKeys_; }
    bool operator==(const Gradient&) const = default;

private:
    std::vector<ColorKey> colorKeys_;
    std::vector<AlphaKey> alphaKeys_;
};

}  // namespace platform
