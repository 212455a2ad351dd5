/*
 * Turns a level file into a tier, has the autopilot play it for each requested profile, skill and
 * seed, and reports the outcomes. Each trial goes into one table. With json set it is also written
 * out at once as a line and the table is not printed; otherwise the table follows the last trial.
 * Both error returns come before the first trial, so a status of 2 means nothing was written to
 * out.
 */
#include "tools/level_designer/simulate_command.h"

#include <string>
#include <vector>

#include "game/levelgen/level_tier_data_set.h"
#include "platform/storage/files.h"
#include "tools/level_designer/level_designer_scene.h"
#include "tools/level_designer/simulation.h"

int RunSimulateCommand(const SimulateRequest& request, std::uint64_t firstSeed, std::FILE* out) {
    const platform::FileText file = platform::ReadFile(request.tierFile, platform::kMaxResourceBytes);
    if (!file.text) {
        std::fprintf(stderr, "plummet-designer: the level file %s\n", file.error.c_str());
        return 2;
    }
    const auto tier = ParseLevelFile(*file.text, request.tierFile);
    if (!tier) {
        std::fprintf(stderr, "plummet-designer: %s is not a readable level file\n", request.tierFile.c_str());
        return 2;
    }
    RegisterLevelDesigner();
    const std::vector<Skill> skills = request.skill ? std::vector<Skill>{*request.skill}
                                                    : std::vector<Skill>(kSkills.begin(), kSkills.end());
    SimulationTable table;
    for (const PreviewProfile profile : kSimulatedProfiles) {
        if (request.profile && *request.profile != profile) continue;
        for (const Skill skill : skills)
            for (int i = 0; i < request.runs; ++i) {
                // The seeds start over for each skill and profile, so rows compare like with like:
                // firstSeed 1 and 3 runs give 1, 2, 3 in each.
                const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(i);
                const LevelOutcome trial =
                    PlayLevel(*tier, std::string(ProfileName(profile)), seed, kTriesPerRun, skill);
                table.Add(skill, profile, trial);
                if (!request.json) continue;
                std::fprintf(out, "%s\n", TrialLine({skill, profile, seed, trial}).c_str());
                // Without the flush, lines sent to a pipe would sit in the buffer and a parent
                // process would see no progress.
                std::fflush(out);
            }
    }
    if (request.json) return 0;
    std::fprintf(out, "%s: %d runs a skill and profile (seeds %llu on), up to %d tries a run\n%s",
                 request.tierFile.c_str(), request.runs, static_cast<unsigned long long>(firstSeed),
                 kTriesPerRun, table.Text().c_str());
    return 0;
}
