// A uniform source for the level generation tests: each draw returns a + (b - a) * t for the next fraction t
// of a script (the last one repeats), and every call is recorded so a test can tell whether a draw was made.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "game/levelgen/k_random.h"

class ScriptedDraw {
public:
    explicit ScriptedDraw(std::vector<float> fractions) : fractions_(std::move(fractions)) {}

    [[nodiscard]] KOVA::UniformDraw Source() {
        return [this](float a, float b) {
            calls_.emplace_back(a, b);
            const float t = fractions_[std::min(next_++, fractions_.size() - 1)];
            return a + (b - a) * t;
        };
    }
    [[nodiscard]] const std::vector<std::pair<float, float>>& Calls() const { return calls_; }

private:
    std::vector<float> fractions_;
    std::size_t next_ = 0;
    std::vector<std::pair<float, float>> calls_;
};
