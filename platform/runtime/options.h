// The command line of plummet: flags parsed into options, with a clear message for anything that is wrong.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct AppOptions {
    bool headless = false;
    bool autopilot = false;    // a bot plays the run (game/autopilot/)
    std::int64_t frames = -1;  // stop after this many frames; -1 runs until quit
    std::string dataDir;       // default: $XDG_DATA_HOME/plummet, else ~/.local/share/plummet
    std::string assetsDir = "Assets";
    std::string startScene = "Main";
    std::optional<std::uint64_t> seed;
    std::vector<std::string> settingsFiles;
    std::vector<std::pair<std::string, std::string>> settings;  // --set key=value, in order
    std::string script;
    std::string dump;
    std::string screenshot;
    std::string record;     // write the run as a script here
    int windowWidth = 540;  // the design size: the window the game is laid out for, in points
    int windowHeight = 960;
    // --window: the window's own size in points (0 × 0: the design size); the picture keeps the design's
    // shape inside it. Headless, the size of the screenshots.
    int openWidth = 0;
    int openHeight = 0;
};

struct HelpRequested {};
struct ParseError {
    std::string message;
};

using ParseResult = std::variant<AppOptions, HelpRequested, ParseError>;

// Parses argv (without the program name).
ParseResult ParseOptions(const std::vector<std::string>& args);
// The --help text.
std::string UsageText();
// The default data folder from the environment.
std::string DefaultDataDir();

}  // namespace platform
