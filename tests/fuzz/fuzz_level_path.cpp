// libFuzzer harness: any bytes as a level file, taken the whole way to a level: read, scaled by each
// difficulty profile, and laid out by the planner with the game's piece sizes. Every layout must be one the
// game can build: rows at least a step apart, bricks inside the view, each spike or power-up on a brick, the
// finish line below the last row, every number finite.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "game/levelgen/difficulty_profile.h"
#include "game/levelgen/k_random.h"
#include "game/levelgen/level_planner.h"
#include "game/levelgen/level_tier_data_set.h"
#include "harness.h"

namespace {

// Half the view's width and the templates' sizes, as the gameplay scene sets them.
constexpr float kHalfWidth = 2.8125f;

PieceSizes Sizes() {
    PieceSizes sizes;
    for (const Piece brick : {Piece::Brick, Piece::BrickBreakable, Piece::BrickHorizontalScrolling,
                              Piece::BrickGhost, Piece::BrickBomb, Piece::BrickHinge})
        sizes.collider[static_cast<std::size_t>(brick)] = {1.5f, 0.375f};
    sizes.collider[static_cast<std::size_t>(Piece::Spike)] = {0.4f, 0.25f};
    sizes.collider[static_cast<std::size_t>(Piece::PowerupFire)] = {0.5f, 0.5f};
    sizes.coinSprite = {0.5f, 0.5f};
    sizes.finishLineSprite = {5.625f, 0.75f};
    return sizes;
}

bool IsBrick(Piece piece) {
    return static_cast<int>(piece) <= static_cast<int>(Piece::BrickHinge);
}

void CheckPlan(const LevelTierDataSet& tier, const LevelPlan& plan) {
    const float lowestRow = -static_cast<float>(tier.levelSteps) * tier.levelStepSize;
    for (std::size_t i = 0; i < plan.pieces.size(); ++i) {
        const Placement& p = plan.pieces[i];
        fuzz::Check(std::isfinite(p.position.x) && std::isfinite(p.position.y), "a piece at no finite place");
        fuzz::Check(p.position.y <= 0 && p.position.y >= lowestRow - 1, "a piece outside the level's rows");
        if (IsBrick(p.piece))
            fuzz::Check(std::fabs(p.position.x) + 0.75f <= kHalfWidth + 1e-4f, "a brick off the view");
        if (p.piece == Piece::Spike || p.piece == Piece::PowerupFire)
            fuzz::Check(p.parent && *p.parent < i && IsBrick(plan.pieces[*p.parent].piece),
                        "a topper on no brick");
    }
    // A brick, a spike or power-up and two cannons at most per row.
    fuzz::Check(plan.pieces.size() <= 4 * static_cast<std::size_t>(std::max(tier.levelSteps, 0)),
                "too many pieces");
    fuzz::Check(std::isfinite(plan.finishLine.position.y) && plan.finishLine.position.y < 0,
                "no finish line below");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto tier = ParseLevelFile(fuzz::Text(data, size), "fuzz.json");
    if (!tier) return 0;
    static const PieceSizes sizes = Sizes();
    for (const DifficultyProfile& profile : {EasyProfile(), MediumProfile(), HardProfile()}) {
        LevelTierDataSet scaled = *tier;
        ScaleTier(scaled, profile);
        fuzz::Check(scaled.levelStepSize >= kMinLevelStepSize,
                    "a profile pressed the rows closer than a step");
        fuzz::Check(scaled.levelSteps <= kMaxLevelSteps, "a profile raised the steps past the bound");
        CheckPlan(scaled, PlanLevel(scaled, kHalfWidth, sizes, KOVA::SeededUniform(size)));
    }
    return 0;
}
