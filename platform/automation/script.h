// Scripted runs: a script is a JSON array of steps run one after another on the frame loop — waits, input,
// checks against the state dump, dumps, screenshots and quit. Screen coordinates are window pixels of the
// 540 × 960 default window, y down. Every field is checked for its type and range when the script is read
// (a bad script is refused, naming the step); a step that cannot be done stops the run with a message and
// exit status 1.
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

#include "platform/automation/dump_pointer.h"
#include "platform/core/math.h"
#include "platform/input/input.h"

namespace platform {

// The ranges a script's fields must lie in: a day of waiting, ten fingers, points well off the window.
inline constexpr double kMaxScriptSeconds = 86400;
inline constexpr std::int64_t kMaxScriptFrames = 60 * 86400;
inline constexpr int kMaxTouchId = 9;
inline constexpr double kMaxScriptCoordinate = 100000;

namespace step {
struct Frames {
    std::int64_t count;
};
struct Seconds {
    double seconds;
};
struct Until {
    DumpPointer pointer;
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

// Parses a script's text from source (its file name); the error names the source, the step (by number) and
// what is wrong with it.
ParsedScript ParseScript(const std::string& text, const std::string& source = "the script");

}  // namespace platform
