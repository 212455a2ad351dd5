// FrameTime: one frame as the clock ran it, kept by ViewSleep so that a piece out of play can be brought up
// to where its frames would have taken it.
#pragma once

#include <cstdint>

struct FrameTime {
    std::int64_t frame = 0;
    float dt = 0;  // seconds
};
