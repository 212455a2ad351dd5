/*
 * Plays the autopilot over a range of levels from the tier files and reports the result in one of
 * two forms: a JSON line per run while playing, or a note and the finished table at the end.
 * Either way the whole curve is returned to the caller.
 */
#include "tools/level_designer/curve_command.h"

#include "game/levelgen/levels.h"
#include "platform/storage/resources.h"
#include "tools/level_designer/level_designer_scene.h"
#include "tools/level_designer/simulation.h"

std::optional<DifficultyCurve> RunCurveCommand(const CurveCommand& command, const std::string& assetsDir,
                                               std::uint64_t firstSeed, std::FILE* out) {
    platform::Resources::SetAssetsRoot(assetsDir);
    Levels::GenerateLevelTiers();
    if (!Levels::tiers || Levels::tiers->empty()) {
        std::fprintf(stderr, "plummet-designer: no tier files under %s\n", assetsDir.c_str());
        return std::nullopt;
    }
    // A copy, so the table being played stays the same even if Levels::tiers is replaced
    // meanwhile.
    const std::vector<LevelTierDataSet> table = *Levels::tiers;
    RegisterLevelDesigner();
    const CurveRequest request{command.first,    command.last, command.skills,
                               command.profiles, command.runs, firstSeed};
    const auto each = [&](Skill skill, PreviewProfile profile, std::uint64_t seed, const LevelOutcome& run) {
        if (!command.json) return;
        std::fprintf(out, "%s\n", TrialLine({skill, profile, seed, run}).c_str());
        // Output to a pipe is buffered in blocks; without the flush a reading process would get
        // the runs late and in bursts.
        std::fflush(out);
    };
    DifficultyCurve curve = PlayCurve(table, request, each);
    if (!command.json)
        std::fprintf(out, "%s\n%s", CurveNote(command, firstSeed).c_str(), curve.Text().c_str());
    return curve;
}

std::string CurveNote(const CurveCommand& command, std::uint64_t firstSeed) {
    return std::to_string(command.runs) + " seeds a level from " + std::to_string(firstSeed) + ", up to " +
           std::to_string(kTriesPerRun) + " tries a run";
}
