// What the designer keeps across its scene loads: a play of the level in "Main" destroys the designer's
// scene, so the controls, the pane's profile and seed, and the status line are kept here and shown again when
// the designer comes back. A pending play is the level "Main" is to build instead of the saved level's tier.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/levelgen/level_tier_data_set.h"
#include "tools/level_designer/preview_plan.h"

struct PlayRequest {
    LevelTierDataSet tier;  // as the controls give it, before the profile scales it
    PreviewProfile profile = PreviewProfile::None;
    std::uint64_t seed = 0;
};

struct DesignerSession {
    std::optional<LevelTierDataSet> controls;  // absent until the designer was left once
    std::string openBegin = "1";
    std::string openEnd = "2";
    PreviewProfile profile = PreviewProfile::None;
    std::string seed = "1";
    std::string status;
    std::optional<PlayRequest> play;
    std::string program;  // this program's file, started again for a simulation
    std::string dataDir;  // the program's data folder
    bool headless = false;

    // The one session of the program.
    static DesignerSession& Current();
};
