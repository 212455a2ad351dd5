/*
 * Scales a copy of the tier by the chosen profile and hands it to the game's planner with draws
 * from the given seed, leaving the caller's tier unchanged.
 */
#include "tools/level_designer/preview_plan.h"

#include "game/levelgen/k_random.h"
#include "game/levelgen/level_planner.h"

std::string_view ProfileName(PreviewProfile profile) {
    // The enum's value is the index, so the names must stay in the enum's order.
    return kPreviewProfileNames[static_cast<std::size_t>(profile)];
}

std::optional<PreviewProfile> ProfileNamed(std::string_view name) {
    for (std::size_t i = 0; i < kPreviewProfileNames.size(); ++i)
        if (kPreviewProfileNames[i] == name) return static_cast<PreviewProfile>(i);
    return std::nullopt;
}

DifficultyProfile ProfileScalers(PreviewProfile profile) {
    switch (profile) {
        case PreviewProfile::Easy:
            return EasyProfile();
        case PreviewProfile::Medium:
            return MediumProfile();
        case PreviewProfile::Hard:
            return HardProfile();
        case PreviewProfile::None:
            break;
    }
    // EasyProfile lends only its keys here: each value becomes 1, so ScaleTier gets the same
    // entries but multiplies by 1.
    DifficultyProfile unit = EasyProfile();
    for (auto& [key, value] : unit) value = 1;
    return unit;
}

LevelTierDataSet ScaledTier(const LevelTierDataSet& tier, PreviewProfile profile) {
    LevelTierDataSet scaled = tier;
    ScaleTier(scaled, ProfileScalers(profile));
    return scaled;
}

LevelPlan PlanPreview(const LevelTierDataSet& tier, PreviewProfile profile, std::uint64_t seed,
                      float halfWidth, const PieceSizes& sizes) {
    return PlanLevel(ScaledTier(tier, profile), halfWidth, sizes, KOVA::SeededUniform(seed));
}
