// PausedPolls: what the designer goes on reading while its window is away and the run pauses. The trials of
// Simulate and of the curve play on in their worker processes meanwhile; reading their lines keeps the table
// and the curve filling in, and a script waiting for their end sees it come.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/scene.h"

class PausedPolls : public platform::SceneSystem {
public:
    explicit PausedPolls(platform::Scene& /*scene*/) {}

    // Calls component.Poll() every paused frame while the component lives.
    template <class T>
    void Add(T& component) {
        polls_.emplace_back([ref = platform::Ref<T>(component)] {
            if (T* live = ref.Get()) live->Poll();
        });
    }
    void PausedFrame() override {
        for (const auto& poll : polls_) poll();
    }

private:
    std::vector<std::function<void()>> polls_;
};
