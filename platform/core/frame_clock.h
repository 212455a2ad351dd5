// The clock of a scene: game time, the current frame's length and the fixed step's.
#pragma once

#include <cstdint>

namespace platform {

struct FrameClock {
    double time = 0;              // game seconds since the scene was loaded
    float deltaTime = 1 / 60.0f;  // seconds of the current frame
    float fixedDeltaTime = 0.02f;
    bool inFixedStep = false;
    std::int64_t frame = 0;  // frames since the program started
};

}  // namespace platform
