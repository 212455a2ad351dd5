// A scene built by hand and stepped like the runtime does, for tests of components without the app.
#pragma once

#include <functional>

#include "platform/core/scene.h"
#include "platform/services/services.h"

namespace testing_support {

class SceneFixture {
public:
    explicit SceneFixture(const char* name = "Test") : scene(name) {}

    // Builds the scene's content, then creates its components as a load does.
    void Build(const std::function<void(platform::Scene&)>& build) {
        scene.BeginBuilding();
        build(scene);
        scene.FinishBuilding();
    }

    // One frame of dt seconds with the given number of fixed steps, in the runtime's order.
    void Frame(float dt = 1 / 60.0f, int fixedSteps = 1) {
        platform::Services::Update(dt);
        auto& clock = scene.Clock();
        clock.BeginFrame(dt);
        clock.time += dt;
        ++clock.frame;
        for (int i = 0; i < fixedSteps; ++i) scene.FixedStep();
        scene.StartPending();
        scene.Update();
        scene.RunTasks();
        for (auto* system : scene.Systems()) system->LateFrame(dt);
        scene.EndOfFrame();
    }

    void Frames(int n, float dt = 1 / 60.0f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    platform::Scene scene;
};

}  // namespace testing_support
