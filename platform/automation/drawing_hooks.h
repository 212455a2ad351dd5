// Wires the drawing side into the automation: the dump's camera section, the click step's target point, the
// text step's typing, the screenshot step and the mapping of script coordinates onto the window.
#pragma once

#include <nlohmann/json.hpp>

namespace platform {

class Scene;

// Fills the drawing hooks of Hooks() (dump.h). Call once at start-up.
void InstallDrawingHooks();
// {"position": [x, y], "size": orthographic size, "aspect": width / height} of the main camera, or null.
[[nodiscard]] nlohmann::json CameraDump(const Scene& scene);

}  // namespace platform
