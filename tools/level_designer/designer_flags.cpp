/*
 * Splits the command line between the designer and the game. SplitDesignerFlags first gathers the
 * raw texts of the designer's flags into a Given and passes everything else on, then Read checks
 * those texts and builds at most one request from them. Since nothing is judged before the whole
 * line is gathered, the flags may come in any order. Errors travel as text: an empty string means
 * success, and a result with an error carries nothing else.
 */
#include "tools/level_designer/designer_flags.h"

#include <charconv>

#include "tools/level_designer/simulation.h"

namespace {

// The message in Read and its 100000 are written out by hand, so the two change together.
constexpr int kMaxRuns = 100000;

// The number must take up the whole text: "12x" stops at the x, short of the end, and is refused,
// as are "0" and "100001".
std::optional<int> ParseRuns(const std::string& text) {
    int runs = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), runs);
    if (text.empty() || ec != std::errc{} || p != text.data() + text.size() || runs < 1 || runs > kMaxRuns)
        return std::nullopt;
    return runs;
}

// "FIRST-LAST": two level numbers from 1, the first not above the last.
bool ParseRange(const std::string& text, CurveCommand& curve) {
    // The first dash splits the text. "-3-5" has it at 0 and is refused; "3--5" reads the last
    // level as -5, which is below the first.
    const auto dash = text.find('-');
    if (dash == std::string::npos) return false;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), text.data() + dash, curve.first);
    const auto [q, ec2] = std::from_chars(text.data() + dash + 1, end, curve.last);
    // Both numbers are known to be at least 1 before they are subtracted, so the difference cannot
    // overflow. "1-1000" differs by 999 and passes; "1-1001" does not.
    return ec == std::errc{} && p == text.data() + dash && ec2 == std::errc{} && q == end && dash > 0 &&
           curve.first >= 1 && curve.first <= curve.last && curve.last - curve.first < 1000;
}

// The flags' texts as typed. An absent optional means the flag was not given, which is not the
// same as an empty text; a flag given twice keeps its last value.
struct Given {
    std::optional<std::string> simulate, curve, runs, profile, skill, out;
    bool json = false;
};

// Checks each value first and the combinations after, so a bad number is reported even where the
// flag would not have been allowed. Returns the error, or an empty text once `out` is filled.
std::string Read(const Given& given, DesignerFlags& out) {
    std::optional<int> runs;
    // `runs` stays empty without the flag, so that each mode can put in its own default below: 50
    // for a simulation, 5 for a curve.
    if (given.runs && !(runs = ParseRuns(*given.runs)))
        return "--runs needs a whole number from 1 to 100000, not \"" + *given.runs + "\"";
    std::optional<PreviewProfile> profile;
    if (given.profile) {
        profile = ProfileNamed(*given.profile);
        if (!profile || *profile == PreviewProfile::None)
            return "--profile needs easy, medium or hard, not \"" + *given.profile + "\"";
    }
    std::optional<Skill> skill;
    if (given.skill && !(skill = SkillNamed(*given.skill)))
        return "--skill needs novice, casual, expert or perfect, not \"" + *given.skill + "\"";
    if (given.simulate && given.curve) return "--simulate and --curve go one at a time";
    if (given.out && !given.curve) return "--out goes with --curve FIRST-LAST";
    if (given.simulate) {
        out.simulate = SimulateRequest{*given.simulate, runs.value_or(50), profile, given.json, skill};
        return "";
    }
    if (!given.curve) {
        // A lone --skill is not listed because SplitDesignerFlags has already handed it to the
        // game, and a lone --out was refused above.
        if (given.runs || given.profile || given.json)
            return "--runs, --profile and --json go with --simulate FILE or --curve FIRST-LAST";
        return "";
    }
    CurveCommand curve;
    if (!ParseRange(*given.curve, curve))
        return "--curve needs FIRST-LAST, two level numbers from 1 with the first not above the last (at "
               "most "
               "1000 levels), not \"" +
               *given.curve + "\"";
    curve.runs = runs.value_or(5);
    curve.skills = skill ? std::vector<Skill>{*skill} : std::vector<Skill>(kSkills.begin(), kSkills.end());
    // "--skill casual" alone gives casual a line under each simulated profile; with "--profile
    // hard" as well there is one line; with neither, every skill gets a line under easy.
    if (profile)
        curve.profiles = {*profile};
    else if (skill)
        curve.profiles = {kSimulatedProfiles.begin(), kSimulatedProfiles.end()};
    else
        curve.profiles = {PreviewProfile::Easy};
    curve.out = given.out.value_or("");
    curve.json = given.json;
    out.curve = curve;
    return "";
}

}  // namespace

DesignerFlags SplitDesignerFlags(const std::vector<std::string>& args) {
    DesignerFlags out;
    Given given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--json") {
            given.json = true;
            continue;
        }
        // A null slot means the flag is not the designer's. The value of a game flag arrives here
        // as the next argument and is passed on in the same way, so "--seed 7" stays together.
        std::optional<std::string>* slot = flag == "--simulate"  ? &given.simulate
                                           : flag == "--curve"   ? &given.curve
                                           : flag == "--runs"    ? &given.runs
                                           : flag == "--profile" ? &given.profile
                                           : flag == "--skill"   ? &given.skill
                                           : flag == "--out"     ? &given.out
                                                                 : nullptr;
        if (!slot) {
            out.gameArgs.push_back(flag);
            continue;
        }
        // The value is taken whatever it looks like: in "--runs --json" the text "--json" becomes
        // the number of runs, and Read refuses it.
        if (i + 1 >= args.size()) return {std::nullopt, std::nullopt, {}, flag + " needs a value"};
        *slot = args[++i];
    }
    // The autopilot's skill when nothing of the designer's own is asked for.
    if (given.skill && !given.simulate && !given.curve) {
        // The name goes on unchecked, for the game's parser to judge, and is cleared here so that
        // Read does not see it.
        out.gameArgs.push_back("--skill");
        out.gameArgs.push_back(*given.skill);
        given.skill.reset();
    }
    out.error = Read(given, out);
    if (!out.error.empty()) return {std::nullopt, std::nullopt, {}, out.error};
    return out;
}

std::string DesignerFlagsUsage() {
    // The defaults and the names in this text are typed out, so they have to be changed along with
    // Read.
    return "  --simulate FILE     play the tier of a level file with the autopilot and print, per skill and "
           "profile,\n"
           "                      the share of runs finished, deaths a try and by cause, stars and the mean "
           "time\n"
           "  --curve FIRST-LAST  play every level of the range from the shipped tiers and print the share "
           "finished\n"
           "                      per level and tier: a line per skill (easy profile), or per profile with "
           "--skill\n"
           "  --out FILE          with --curve: draw the curve into this PNG as well\n"
           "  --runs N            seeds (from --seed, default 1) per profile with --simulate (default 50), "
           "per level\n"
           "                      with --curve (default 5)\n"
           "  --profile NAME      with --simulate or --curve: only easy, medium or hard\n"
           "  --skill NAME        with --simulate or --curve: only novice, casual, expert or perfect\n"
           "  --json              one JSON line per run as it ends, instead of the table\n";
}
