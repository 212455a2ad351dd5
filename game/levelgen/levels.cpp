#include "game/levelgen/levels.h"

#include <cassert>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/resources.h"

std::optional<std::vector<LevelTierDataSet>> Levels::tiers;
std::vector<LevelTierDataSet> Levels::fileValues_;
LevelTierDataSet Levels::builtIn_ = Levels::BuiltInTier();
std::set<std::int32_t> Levels::missingTold_;

std::int32_t TierNumber(std::int32_t level) {
    // Division truncates toward zero, which is already the ceiling for negative levels; level + 1 could
    // overflow, so the odd positive case adds one after halving.
    return level / 2 + (level > 0 && level % 2 != 0 ? 1 : 0);
}

void Levels::GenerateLevelTiers() {
    tiers.emplace();
    for (const platform::TextResource& file : platform::Resources::LoadAll("Levels"))
        if (auto tier = ParseLevelFile(file.text, file.path)) tiers->push_back(*tier);
    if (tiers->empty()) {
        platform::LogWarning("LEVELS: no readable level file in Resources/Levels; playing the built-in tier");
        tiers->push_back(BuiltInTier());
    }
    fileValues_ = *tiers;
    missingTold_.clear();
}

void Levels::UseTable(std::vector<LevelTierDataSet> table) {
    fileValues_ = table;
    tiers = std::move(table);
    missingTold_.clear();
}

LevelTierDataSet& Levels::getLevelSet(std::int32_t level) {
    if (!tiers) GenerateLevelTiers();
    for (LevelTierDataSet& tier : *tiers)
        if (tier.levelRangeFirst <= level && level <= tier.levelRangeLast) return tier;
    // A tier number no file serves (a file gone missing) plays the nearest tier below it, the one a player
    // has come through, never a harder one; below every range lies only the built-in tier.
    LevelTierDataSet* below = nullptr;
    for (LevelTierDataSet& tier : *tiers)
        if (tier.levelRangeLast < level && (!below || tier.levelRangeLast > below->levelRangeLast))
            below = &tier;
    if (missingTold_.insert(level).second)
        platform::LogWarning(
            "LEVELS: no level file serves tier number " + std::to_string(level) + "; playing " +
            (below ? "the tier below it, of tier numbers " + std::to_string(below->levelRangeFirst) + " to " +
                         std::to_string(below->levelRangeLast)
                   : std::string("the built-in tier, for no tier lies below it")));
    return below ? *below : builtIn_;
}

LevelTierDataSet& Levels::LevelData(std::int32_t level) {
    return getLevelSet(TierNumber(level));
}

void Levels::RestoreFileValues(LevelTierDataSet& record) {
    if (&record == &builtIn_) {
        record = BuiltInTier();
        return;
    }
    assert(tiers && &record >= tiers->data() && &record < tiers->data() + tiers->size());
    const auto index = static_cast<std::size_t>(&record - tiers->data());
    // A table set by hand (tests do) has no file values of its own; its records stay as they are.
    if (index >= fileValues_.size()) return;
    const LevelTierDataSet& file = fileValues_[index];
    if (file.levelRangeFirst != record.levelRangeFirst || file.levelRangeLast != record.levelRangeLast)
        return;
    record = file;
}

LevelTierDataSet Levels::BuiltInTier() {
    LevelTierDataSet tier;
    tier.levelSteps = 60;
    tier.levelStepSize = 3.0f;
    tier.levelRangeFirst = 1;
    tier.levelRangeLast = 1;
    tier.brickNo = 1.0f;
    tier.brickStandard = 6.0f;
    tier.enemySpike = 1.0f;
    tier.enemySpikeNo = 9.0f;
    tier.enemySideNo = 1.0f;
    tier.powerupNo = 1.0f;
    return tier;
}
