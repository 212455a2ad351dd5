// Scripted runs: a script is a JSON array of steps run one after another on the frame loop — waits, input,
// checks against the state dump, dumps, screenshots and quit. Screen coordinates are window pixels of the
// 540 × 960 default window, y down. A step that cannot be done stops the run with a message and exit
// status 1.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/math.h"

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
}  // namespace step

using ScriptStep = std::variant<step::Frames, step::Seconds, step::Until, step::Touch, step::Drag,
                                step::Click, step::Text, step::Dump, step::Screenshot, step::Quit>;

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::string error;  // empty when the script is good
};

// Parses a script's text; the error names the step (by index) and what is wrong with it.
ParsedScript ParseScript(const std::string& text);

}  // namespace platform
