/*
 * Turns floats, sums and products into 32-bit integers that stop at the ends of the range instead
 * of wrapping.
 */
#include "platform/core/math.h"

#include <cfenv>
#include <limits>

namespace platform {

std::int32_t RoundToInt(float v) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(v)) return 0;
    // A double holds both limits exactly, while a float would round the upper one to 2147483648.
    const double r = std::nearbyint(static_cast<double>(v));
    if (r <= lo) return lo;
    if (r >= hi) return hi;
    return static_cast<std::int32_t>(r);
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    std::int32_t out;
    if (__builtin_add_overflow(a, b, &out)) {
        // A sum overflows only when both operands share a sign, so b's alone tells which end was
        // passed.
        return b > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    }
    return out;
}

std::int32_t SaturatingMul(std::int32_t a, std::int32_t b) {
    std::int32_t out;
    if (__builtin_mul_overflow(a, b, &out)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int32_t>::min()
                                  : std::numeric_limits<std::int32_t>::max();
    }
    return out;
}

}  // namespace platform
