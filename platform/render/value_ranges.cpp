/*
 * Picks random floats and colours by mapping one generator step to a fraction from 0 to 1 and
 * blending with it.
 */
#include "platform/render/value_ranges.h"

namespace platform {
namespace {

float Unit(std::minstd_rand& random) {
    // The generator's minimum is 1, so it is subtracted to let the fraction reach 0.
    return static_cast<float>(random() - std::minstd_rand::min()) /
           static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
}

}  // namespace

float FloatRange::Pick(std::minstd_rand& random) const {
    // A constant leaves the generator untouched, so it does not shift later picks.
    if (IsConstant()) return min;
    return LerpUnclamped(min, max, Unit(random));
}

Color ColorRange::Pick(std::minstd_rand& random) const {
    switch (mode_) {
        case Mode::Single:
            return a_;
        case Mode::BetweenTwo:
            return Lerp(a_, b_, Unit(random));
        case Mode::FromGradient:
            return gradient_.Evaluate(Unit(random));
    }
    return a_;
}

}  // namespace platform
