// The command line of plummet: flags parsed into options, with a clear message for anything that is wrong.
// The platform's own flags are known here; the program adds its start scene and its own on/off flags.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// An on/off flag of the program's own, with its line of --help.
struct SwitchFlag {
    std::string flag;  // "--name"
    std::string help;
};

// A flag of the program's own that sets one setting: "--name VALUE" is "--set key=VALUE", checked as the
// setting is.
struct SettingFlag {
    std::string flag;     // "--name"
    std::string value;    // what the help calls the value: "NAME"
    std::string setting;  // the key it sets
    std::string help;
};

// What the program adds to the platform's flags.
struct ProgramFlags {
    std::string defaultScene;  // the start scene without --scene
    std::vector<SwitchFlag> switches;
    std::vector<SettingFlag> settingFlags;
};

struct AppOptions {
    bool headless = false;
    std::int64_t frames = -1;  // stop after this many frames; -1 runs until quit
    std::string dataDir;       // default: $XDG_DATA_HOME/plummet, else ~/.local/share/plummet
    std::string assetsDir = "Assets";
    std::string startScene;
    std::vector<std::string> switches;  // the program's own flags given, in order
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

    // Whether the program's own flag was given.
    [[nodiscard]] bool Has(const std::string& flag) const;
};

struct HelpRequested {};
struct ParseError {
    std::string message;
};

using ParseResult = std::variant<AppOptions, HelpRequested, ParseError>;

// Parses argv (without the program name).
ParseResult ParseOptions(const std::vector<std::string>& args, const ProgramFlags& program);
// The --help text.
std::string UsageText(const ProgramFlags& program);
// The default data folder from the environment.
std::string DefaultDataDir();

}  // namespace platform
