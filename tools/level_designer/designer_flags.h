// The designer's own flags, beside the game's: --simulate FILE plays a tier with the autopilot and prints how
// hard it plays, instead of opening the screen. They are taken out before the game's flags are parsed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/level_designer/preview_plan.h"

struct SimulateRequest {
    std::string tierFile;
    int runs = 50;                          // seeds per profile
    std::optional<PreviewProfile> profile;  // only this one of the game's profiles
    bool json = false;                      // a JSON line per run as it ends, instead of the table
};

struct DesignerFlags {
    std::optional<SimulateRequest> simulate;
    std::vector<std::string> gameArgs;  // everything else, for the game's parser
    std::string error;                  // a flag that is wrong, said plainly
};

DesignerFlags SplitDesignerFlags(const std::vector<std::string>& args);
// The --help lines of the designer's own flags.
std::string DesignerFlagsUsage();
