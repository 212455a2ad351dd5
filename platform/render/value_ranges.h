// Values that an effect picks afresh for each particle: a float that is one value or a random value between
// two ends, and a colour that is one colour, a random blend of two, or a random point of a gradient.
#pragma once

#include <random>

#include "platform/core/math.h"
#include "platform/render/gradient.h"

namespace platform {

struct FloatRange {
    float min = 0;
    float max = 0;

    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads as a range
    constexpr FloatRange(float a, float b) : min(a), max(b) {}
    [[nodiscard]] constexpr bool IsConstant() const { return min == max; }
    // A value between the ends, both included.
    [[nodiscard]] float Pick(std::minstd_rand& random) const;
    constexpr bool operator==(const FloatRange&) const = default;
};

class ColorRange {
public:
    enum class Mode { Single = 0, BetweenTwo = 1, FromGradient = 2 };

    ColorRange() = default;                                                  // white
    ColorRange(Color color) : a_(color) {}                                   // NOLINT: one colour
    ColorRange(Color a, Color b) : mode_(Mode::BetweenTwo), a_(a), b_(b) {}  // a random blend of the two
    ColorRange(Gradient gradient) : mode_(Mode::FromGradient), gradient_(std::move(gradient)) {}  // NOLINT

    [[nodiscard]] Mode GetMode() const { return mode_; }
    [[nodiscard]] Color First() const { return a_; }
    [[nodiscard]] Color Second() const { return b_; }
    [[nodiscard]] const Gradient& GetGradient() const { return gradient_; }
    [[nodiscard]] Color Pick(std::minstd_rand& random) const;

private:
    Mode mode_ = Mode::Single;
    Color a_;
    Color b_;
    Gradient gradient_;
};

}  // namespace platform
