/*
 * Splits a command line into the designer's own simulation flags and the arguments left for the
 * game, and supplies their help text. Unknown arguments pass through in their order; the first
 * wrong flag ends the split with only an error set.
 */
#include "tools/level_designer/designer_flags.h"

#include <charconv>

namespace {

constexpr int kMaxRuns = 100000;

// The whole text must be consumed: "50x" stops at the x and is refused, as are an empty text, "0",
// "100001" and a number too large for an int.
std::optional<int> ParseRuns(const std::string& text) {
    int runs = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), runs);
    if (text.empty() || ec != std::errc{} || p != text.data() + text.size() || runs < 1 || runs > kMaxRuns)
        return std::nullopt;
    return runs;
}

}  // namespace

// For example, "--seed 7 --runs 20 --simulate a" gives gameArgs "--seed", "7" and a request for
// file a with 20 runs. When a flag is repeated, the last value wins.
DesignerFlags SplitDesignerFlags(const std::vector<std::string>& args) {
    DesignerFlags out;
    SimulateRequest request;
    bool simulate = false, extras = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        const bool valued = flag == "--simulate" || flag == "--runs" || flag == "--profile";
        if (!valued && flag != "--json") {
            out.gameArgs.push_back(flag);
            continue;
        }
        if (flag == "--json") {
            request.json = extras = true;
            continue;
        }
        if (i + 1 >= args.size()) return {std::nullopt, {}, flag + " needs a value"};
        // The next argument is taken as the value even if it looks like a flag, and the index
        // moves past it.
        const std::string& value = args[++i];
        if (flag == "--simulate") {
            request.tierFile = value;
            simulate = true;
        } else if (flag == "--runs") {
            const auto runs = ParseRuns(value);
            if (!runs)
                return {
                    std::nullopt, {}, "--runs needs a whole number from 1 to 100000, not \"" + value + "\""};
            request.runs = *runs;
            extras = true;
        } else {
            const auto profile = ProfileNamed(value);
            if (!profile || *profile == PreviewProfile::None)
                return {std::nullopt, {}, "--profile needs easy, medium or hard, not \"" + value + "\""};
            request.profile = profile;
            extras = true;
        }
    }
    // Checked after the loop, so that --runs may come before --simulate.
    if (extras && !simulate)
        return {std::nullopt, {}, "--runs, --profile and --json go with --simulate FILE"};
    if (simulate) out.simulate = request;
    return out;
}

std::string DesignerFlagsUsage() {
    return "  --simulate FILE     play the tier of a level file with the autopilot and print, per profile, "
           "the\n"
           "                      share of runs finished, the mean deaths and the mean time to the finish\n"
           "  --runs N            runs (seeds from --seed, default 1) per profile with --simulate (default "
           "50)\n"
           "  --profile NAME      with --simulate: only easy, medium or hard\n"
           "  --json              with --simulate: one JSON line per run as it ends, instead of the table\n";
}
