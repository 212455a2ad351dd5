#include "platform/runtime/fixed_stepper.h"

namespace platform {

int FixedStepper::Advance(double frameSeconds) {
    if (frameSeconds > 0) accumulator_ += frameSeconds;
    // A hair of slack absorbs float frame times such as 1/60 that sum to just under a step.
    constexpr double kSlack = 1e-7;
    int steps = 0;
    while (accumulator_ + kSlack >= kStep && steps < kMaxSteps) {
        accumulator_ -= kStep;
        ++steps;
    }
    if (steps == kMaxSteps && accumulator_ >= kStep) accumulator_ = 0;
    if (accumulator_ < 0) accumulator_ = 0;
    return steps;
}

}  // namespace platform
