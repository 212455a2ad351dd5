// The designer's own flags, beside the game's: --simulate FILE plays a tier with the autopilot and prints how
// hard it plays; --curve FIRST-LAST plays every level of a range of the shipped tiers and prints (and with
// --out draws) the difficulty curve. They are taken out before the game's flags are parsed; --skill without
// either is the game's own (the autopilot's skill).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/autopilot/skill.h"
#include "tools/level_designer/preview_plan.h"

struct SimulateRequest {
    std::string tierFile;
    int runs = 50;                          // seeds per profile
    std::optional<PreviewProfile> profile;  // only this one of the game's profiles
    bool json = false;                      // a JSON line per run as it ends, instead of the table
    std::optional<Skill> skill;             // only this skill; every skill without it
};

struct CurveCommand {
    std::int32_t first = 1, last = 40;
    // The lines: every skill asked for under every profile asked for. Without --skill every skill plays,
    // and without --profile every profile when one skill is asked for, else the easy profile alone.
    std::vector<Skill> skills;
    std::vector<PreviewProfile> profiles;
    int runs = 5;     // seeds per level
    std::string out;  // the PNG to draw; none without --out
    bool json = false;
};

struct DesignerFlags {
    std::optional<SimulateRequest> simulate;
    std::optional<CurveCommand> curve;
    std::vector<std::string> gameArgs;  // everything else, for the game's parser
    std::string error;                  // a flag that is wrong, said plainly
};

DesignerFlags SplitDesignerFlags(const std::vector<std::string>& args);
// The --help lines of the designer's own flags.
std::string DesignerFlagsUsage();
