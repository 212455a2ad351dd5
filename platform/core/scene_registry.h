// Scene builders registered by name ("Main", "SkinSelection", "Attribution"). A builder fills an empty scene
// with its objects, templates and references; content/ registers them at start-up.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Scene;
using SceneBuilder = std::function<void(Scene&)>;

class SceneRegistry {
public:
    static void Register(const std::string& name, SceneBuilder builder);
    // The builder, or nullptr when no scene has that name.
    [[nodiscard]] static const SceneBuilder* Find(const std::string& name);
    [[nodiscard]] static std::vector<std::string> Names();
};

}  // namespace platform
