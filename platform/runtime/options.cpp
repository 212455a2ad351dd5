/*
 * Walks the argument list once, left to right, filling an AppOptions, and gives back that, a
 * request for help or the first error met. Defaults are in place before the walk, so a flag
 * replaces them. The program's flags from ProgramFlags are tried before the platform's valued
 * ones, and the same ProgramFlags feed the usage text, so one declaration gets a flag both parsed
 * and listed. Paths are only stored, not opened or checked.
 */
#include "platform/runtime/options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace platform {
namespace {

// True only when the whole text is one number from 0 to the largest int64: empty text, a leading
// "+", a trailing letter and overflow all fail. out may be written even then ("12a" leaves 12 in
// it), so callers read it only on success.
bool ParseWhole(const std::string& text, std::int64_t& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && p == text.data() + text.size() && out >= 0;
}

// "  --flag              help": the flag padded to the column the helps start at.
std::string UsageLine(const std::string& flag, const std::string& help) {
    // "--name" has 6 characters and gets 14 spaces; a flag of 20 or more still gets one, so it
    // never touches its help. The hand-aligned lines in UsageText use the same column and must
    // move with it.
    constexpr std::size_t kColumn = 20;
    return "  " + flag + std::string(flag.size() < kColumn ? kColumn - flag.size() : 1, ' ') + help + "\n";
}

}  // namespace

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the folder would become
    // "/plummet" at the root. The last resort is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/plummet";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/plummet";
    return ".plummet";
}

// "1280x720": two whole numbers from 1 to 8192.
bool ParseWindowSize(const std::string& value, int& width, int& height) {
    constexpr std::int64_t kLargest = 8192;
    // Splitting at the first "x" is enough: in "1280x720x2" the second part is "720x2", which
    // ParseWhole refuses, as it does the empty part of "x720".
    const auto x = value.find('x');
    if (x == std::string::npos) return false;
    std::int64_t w = 0, h = 0;
    if (!ParseWhole(value.substr(0, x), w) || !ParseWhole(value.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > kLargest || h > kLargest) return false;
    // Written only once both numbers have passed, so a refused value leaves the caller's size as
    // it was; the range check also makes the narrowing to int lossless.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool AppOptions::Has(const std::string& flag) const {
    return std::find(switches.begin(), switches.end(), flag) != switches.end();
}

std::string UsageText(const ProgramFlags& program) {
    std::string switches;
    for (const auto& s : program.switches) switches += UsageLine(s.flag, s.help);
    // The value's name counts towards the padding, as it is part of the text passed as the flag.
    for (const auto& s : program.settingFlags) switches += UsageLine(s.flag + " " + s.value, s.help);
    return "usage: plummet [flags]\n"
           "  --headless          no window and no audio device; every frame is 1/60 s\n"
           "  --frames N          stop after N frames\n" +
           switches +
           "  --data-dir DIR      where saves and logs live (default $XDG_DATA_HOME/plummet)\n"
           "  --assets DIR        the folder holding Resources/ (default Assets)\n" +
           UsageLine("--scene NAME", "the start scene (default " + program.defaultScene + ")") +
           "  --seed N            seed the random generator for a reproducible run\n"
           "  --settings FILE     settings as a flat JSON object\n"
           "  --set KEY=VALUE     one setting (later ones win)\n"
           "  --script FILE       run a JSON script of steps\n"
           "  --dump FILE         write the state dump when the run ends\n"
           "  --screenshot FILE   write a PNG of the last frame when the run ends\n"
           "  --window WxH        the window's size in points (default 540x960; the picture keeps its "
           "shape)\n"
           "  --record FILE       write the run as a script that --script FILE replays\n"
           "  --help              this text\n";
}

// The first help flag or error ends the walk, so "--help --bogus" asks for help while "--bogus
// --help" is an error.
ParseResult ParseOptions(const std::vector<std::string>& args, const ProgramFlags& program) {
    AppOptions o;
    o.dataDir = DefaultDataDir();
    o.startScene = program.defaultScene;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") return HelpRequested{};
        if (flag == "--headless") {
            o.headless = true;
            continue;
        }
        const auto own = [&flag](const SwitchFlag& s) { return s.flag == flag; };
        // Matched before the platform's valued flags, so a program switch with the same name as
        // one of those would hide it.
        if (std::any_of(program.switches.begin(), program.switches.end(), own)) {
            o.switches.push_back(flag);
            continue;
        }
        const auto setter = std::find_if(program.settingFlags.begin(), program.settingFlags.end(),
                                         [&flag](const SettingFlag& s) { return s.flag == flag; });
        if (setter != program.settingFlags.end()) {
            if (i + 1 >= args.size() || args[i + 1].empty()) return ParseError{flag + " needs a value"};
            // Goes into the same list as --set, which keeps the two kinds in command-line order,
            // so a later one can win over an earlier one whichever way it was written.
            o.settings.emplace_back(setter->setting, args[++i]);
            continue;
        }
        if (flag.rfind("--", 0) != 0) return ParseError{"unexpected argument \"" + flag + "\""};
        static const char* kValued[] = {"--frames", "--data-dir",   "--assets", "--scene",
                                        "--seed",   "--settings",   "--set",    "--script",
                                        "--dump",   "--screenshot", "--window", "--record"};
        bool known = false;
        // This list and the branches below must agree: a flag missing here is refused before its
        // branch is reached, and one without a branch would swallow its value unnoticed.
        for (const char* v : kValued) known = known || flag == v;
        if (!known) return ParseError{"unknown flag \"" + flag + "\" (see --help)"};
        if (i + 1 >= args.size()) return ParseError{flag + " needs a value"};
        // The next argument is the value whatever it looks like: "--dump --help" sets the dump
        // path to "--help".
        const std::string& value = args[++i];
        if (value.empty()) return ParseError{flag + " needs a value, not an empty text"};
        std::int64_t n = 0;
        if (flag == "--frames") {
            // Negative counts are refused, so the -1 that means no limit comes only from the
            // default.
            if (!ParseWhole(value, n))
                return ParseError{"--frames needs a whole number, not \"" + value + "\""};
            o.frames = n;
        } else if (flag == "--seed") {
            std::uint64_t s = 0;
            // Parsed apart from ParseWhole because a seed may use all 64 unsigned bits, beyond
            // what an int64 holds; a minus sign fails here too.
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), s);
            if (ec != std::errc{} || p != value.data() + value.size())
                return ParseError{"--seed needs a whole number, not \"" + value + "\""};
            o.seed = s;
        } else if (flag == "--set") {
            // Only the first "=" splits: "a=b=c" sets a to "b=c", and "a=" sets it to an empty
            // text. An empty key is refused.
            const auto eq = value.find('=');
            if (eq == std::string::npos || eq == 0)
                return ParseError{"--set needs KEY=VALUE, not \"" + value + "\""};
            o.settings.emplace_back(value.substr(0, eq), value.substr(eq + 1));
        } else if (flag == "--data-dir") {
            o.dataDir = value;
        } else if (flag == "--assets") {
            o.assetsDir = value;
        } else if (flag == "--scene") {
            o.startScene = value;
        } else if (flag == "--settings") {
            // Repeated files add up in order, unlike the single paths here, where the last one
            // given stays.
            o.settingsFiles.push_back(value);
        } else if (flag == "--script") {
            o.script = value;
        } else if (flag == "--dump") {
            o.dump = value;
        } else if (flag == "--screenshot") {
            o.screenshot = value;
        } else if (flag == "--window") {
            if (!ParseWindowSize(value, o.openWidth, o.openHeight))
                return ParseError{"--window needs WIDTHxHEIGHT in points (each 1 to 8192), not \"" + value +
                                  "\""};
        } else if (flag == "--record") {
            o.record = value;
        }
    }
    return o;
}

}  // namespace platform
