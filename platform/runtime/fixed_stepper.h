// The fixed-step clock: frame time accumulates and is paid out in steps of 0.02 s. A slow frame pays at most
// kMaxSteps steps and drops the rest, so one hitch cannot snowball into ever longer frames.
#pragma once

namespace platform {

class FixedStepper {
public:
    static constexpr double kStep = 0.02;
    static constexpr int kMaxSteps = 5;

    // Adds a frame's seconds; returns how many fixed steps to run now.
    int Advance(double frameSeconds);
    [[nodiscard]] double Pending() const { return accumulator_; }

private:
    double accumulator_ = 0;
};

}  // namespace platform
