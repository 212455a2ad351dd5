// The state dump: one JSON object describing the running game — scene, frame, time, paused, camera, prefs,
// every object in play (path, tag, active, world position, component types, label text), counts of active
// objects by tag, and the sections the game registers on its scene ("ball", "main", "level"). The same seed,
// settings and script give the same dump.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace platform {

class App;
class Object;
class Scene;

// What the automation asks of the drawing side; the app wires these at start-up.
struct AutomationHooks {
    std::function<nlohmann::json(Scene&)> camera;              // {"position", "size", "aspect"}
    std::function<std::optional<Vec2>(Object&)> screenCenter;  // window pixels of a UI object's centre
    std::function<bool(Object&, const std::string&)> setText;  // types into a text field
    std::function<bool(App&, const std::string&)> screenshot;  // writes a PNG of the last frame
    std::function<Vec2(Vec2)> scriptToWindow;                  // 540 × 960 script pixels → window pixels
    std::function<Vec2(Vec2)> windowToScript;                  // and back
};

AutomationHooks& Hooks();

nlohmann::json BuildDump(App& app);
// The one part of the dump under a top-level key ("ball", "objects"), built alone, as BuildDump has it;
// nothing when the dump has no such part. A script's wait reads one part every frame, and the whole dump of
// a long level lists thousands of objects.
std::optional<nlohmann::json> BuildDumpPart(App& app, std::string_view key);
// Writes the dump as indented JSON; false (with a message on standard error, from program) when it cannot.
bool WriteDump(App& app, const std::string& path, const std::string& program);

}  // namespace platform
