// "LevelDesigner": the level designer's screen. On the left the tier's controls (range, step size, the file
// to open, Save and Open, the step-count slider and the fifteen weight sliders in their groups, each with its
// value and its share of its group); on the right the preview pane with its profile and seed, and Play;
// below, the weights as bars in four groups; at the bottom the status line. Controls are named after their
// LevelCreator fields ("Canvas/levelStepSize", "Canvas/brickNoSlider", "Canvas/save").
#pragma once

namespace platform {
class Scene;
}

inline constexpr const char* kLevelDesignerScene = "LevelDesigner";

void BuildLevelDesignerScene(platform::Scene& scene);
// Registers the game's scenes, the designer, and "Main" as the designer plays it.
void RegisterLevelDesigner();
