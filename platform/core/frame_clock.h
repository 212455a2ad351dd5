// The clock of a scene: game time, the current frame's length and the fixed step's.
#pragma once

#include <cstdint>

namespace platform {

struct FrameClock {
    // The clock of the scene the app plays, or null. A component of that scene reads its step from here:
    // the address is known before the component is, so the step's load waits for no chase through the
    // component's own pointer, which ten thousand components a frame would each pay.
    static inline const FrameClock* played = nullptr;

    double time = 0;  // game seconds since the scene was loaded
    float fixedDeltaTime = 0.02f;
    std::int64_t frame = 0;  // frames since the program started

    // Starts a frame of dt seconds.
    void BeginFrame(float dt) {
        deltaTime_ = dt;
        if (!inFixedStep_) step_ = dt;
    }
    void BeginFixedStep() {
        inFixedStep_ = true;
        step_ = fixedDeltaTime;
    }
    void EndFixedStep() {
        inFixedStep_ = false;
        step_ = deltaTime_;
    }
    // Seconds of the current frame.
    [[nodiscard]] float FrameDeltaTime() const { return deltaTime_; }
    [[nodiscard]] bool InFixedStep() const { return inFixedStep_; }
    // Seconds of the step the running calls belong to: the fixed step's inside fixed-step and contact calls,
    // else the frame's. Kept as one field, since every component's frame call may read it.
    [[nodiscard]] float StepDeltaTime() const { return step_; }

private:
    float deltaTime_ = 1 / 60.0f;
    float step_ = 1 / 60.0f;
    bool inFixedStep_ = false;
};

}  // namespace platform
