// Scripted runs: a script is a JSON array of steps run one after another on the frame loop — waits, input,
// checks against the state dump, dumps, screenshots and quit. Screen coordinates are window pixels of the
// 540 × 960 default window, y down. A step that cannot be done stops the run with a message and exit
// status 1.
//
// A script may open with the set-up of a run, which a recording writes (recorder.h): {"seed": N},
// {"settings": {...}} (as a --settings file) and {"prefs": {...}} (the saved state to start from, instead
// of the data folder's). These come before every other step; the command line's flags win over them.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input.h"

namespace platform {

namespace step {
struct Frames {
    std::int64_t count;
};
struct Seconds {
    double seconds;
};
struct Until {
    nlohmann::json::json_pointer pointer;
    nlohmann::json equals;
    double timeout;
};
struct Touch {
    enum class Kind { Down, Move, Up } kind;
    Vec2 at;
    int id;
};
struct Drag {
    Vec2 from;
    Vec2 to;
    double seconds;
};
struct Click {
    std::string path;
};
struct Text {
    std::string path;
    std::string value;
};
struct Dump {
    std::string file;
};
struct Screenshot {
    std::string file;
};
struct Quit {};
struct Key {
    bool down;
    platform::Key key;
};
struct Stick {
    float x;  // raw, in [-1, 1]
};
struct Focus {
    bool lost;
};
struct Type {
    std::string text;
};
struct Edit {
    EditKey key;
};
}  // namespace step

using ScriptStep = std::variant<step::Frames, step::Seconds, step::Until, step::Touch, step::Drag,
                                step::Click, step::Text, step::Dump, step::Screenshot, step::Quit, step::Key,
                                step::Stick, step::Focus, step::Type, step::Edit>;

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::string error;  // empty when the script is good
    // The set-up steps, when the script has them.
    std::optional<std::uint64_t> seed;
    nlohmann::json settings;  // an object, or null
    nlohmann::json prefs;     // an object, or null
};

// The step for one outside input (touch points already in script coordinates), as a recording writes it:
// its kind first, as a person writes a step.
[[nodiscard]] nlohmann::ordered_json StepOf(const InputEvent& event);

// Parses a script's text; the error names the step (by index) and what is wrong with it.
ParsedScript ParseScript(const std::string& text);

}  // namespace platform
