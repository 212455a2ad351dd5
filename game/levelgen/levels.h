// Levels: the tier table. Every level file of the text resource folder "Levels" is read once per run of the
// app, on the first lookup, in the folder's natural order, and the table keeps its records until the app
// ends: scene loads do not touch it. A lookup hands out the table's own record; the generator scales it in
// place while a level is played and restores the file values when the next play of its tier starts.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "game/levelgen/level_tier_data_set.h"

// The tier number of a level: ceil(level / 2), exact over the whole 32-bit range (levels 1 and 2 → 1,
// 0 and -1 → 0, -2 → -1, 2147483647 → 1073741824).
std::int32_t TierNumber(std::int32_t level);

class Levels {
public:
    // The table in load order; absent until the first lookup. Tests may reset it to force a fresh load, or
    // set it by hand.
    static std::optional<std::vector<LevelTierDataSet>> tiers;

    // Loads the table afresh from the resource folder. Unreadable files are named in the log and skipped; a
    // folder without a readable file gives the built-in tier, with a warning.
    static void GenerateLevelTiers();
    // Makes this the table, as if its records had been read from files: each generation starts again from
    // them (the autopilot's trials of a tier that exists only in the designer).
    static void UseTable(std::vector<LevelTierDataSet> table);
    // The table and the values its files gave, set aside and put back around such a trial.
    struct Saved {
        std::optional<std::vector<LevelTierDataSet>> tiers;
        std::vector<LevelTierDataSet> fileValues;
    };
    [[nodiscard]] static Saved Save() { return {tiers, fileValues_}; }
    static void Restore(Saved saved) {
        tiers = std::move(saved.tiers);
        fileValues_ = std::move(saved.fileValues);
    }

    // The first record whose range holds the tier number; else, with a warning (once per tier number), the
    // record of the nearest range below it, or the built-in tier when no range lies below. Loads the table if
    // absent. The reference stays valid for the run of the app.
    static LevelTierDataSet& getLevelSet(std::int32_t level);

    // The record of a level number: getLevelSet(TierNumber(level)).
    static LevelTierDataSet& LevelData(std::int32_t level);

    // Puts back the values that the level file gave a record of the table; a record of a table set by hand
    // stays as it is.
    static void RestoreFileValues(LevelTierDataSet& record);

    // The tier played when the folder holds no readable level file.
    static LevelTierDataSet BuiltInTier();

private:
    static std::vector<LevelTierDataSet> fileValues_;  // parallel to tiers
    static LevelTierDataSet builtIn_;                  // the fallback below every range, scaled in place too
    static std::set<std::int32_t> missingTold_;        // tier numbers whose fallback the log has named
};
