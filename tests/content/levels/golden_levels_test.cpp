// The golden record of the levels: the plans of levels 1 to 40 under each difficulty profile, each at a fixed
// seed, from the shipped tier files and the game's own piece templates, and the profiles' numbers, compared
// with golden_levels.txt beside this file. A change that alters a level fails here until the record is
// renewed on purpose: `make golden` writes it afresh (PLUMMET_RENEW_GOLDEN=1), and the diff shows what moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/art/art.h"
#include "content/prefabs/ball.h"
#include "content/prefabs/effects.h"
#include "content/prefabs/pieces.h"
#include "game/levelgen/breather_planner.h"
#include "game/levelgen/difficulty_profile.h"
#include "game/levelgen/level_generation.h"
#include "game/levelgen/level_planner.h"
#include "game/levelgen/levels.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/resources.h"
#include "support/scene_fixture.h"

namespace {

constexpr const char* kRecord = PLUMMET_SOURCE_DIR "/tests/content/levels/golden_levels.txt";
constexpr std::int32_t kLastLevel = 40;
// The default 540 x 960 window: W = camera size × aspect.
constexpr float kHalfWidth = content::kCameraSize * 540.0f / 960.0f;

std::string Fixed(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    return text;
}

// FNV-1a over the plan's text: the line stays short however many pieces the level has.
std::uint64_t Fnv(const std::string& text) {
    std::uint64_t hash = 1469598103934665603u;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211u;
    return hash;
}

// One line: the piece count of every kind in the order of Piece, the finish line, and a hash of every piece's
// kind, place, parent and edge to a thousandth of a unit.
std::string Digest(const LevelPlan& plan) {
    std::vector<int> counts(kPieceCount, 0);
    std::string all;
    for (const Placement& p : plan.pieces) {
        ++counts[static_cast<std::size_t>(p.piece)];
        all += std::to_string(static_cast<int>(p.piece)) + " " + Fixed(p.position.x) + " " +
               Fixed(p.position.y) + " " + (p.parent ? std::to_string(*p.parent) : "-") + " " +
               (p.edge ? std::to_string(static_cast<int>(*p.edge)) : "-") + "\n";
    }
    std::string line = "pieces";
    for (int n : counts) line += " " + std::to_string(n);
    line += " finish " + Fixed(plan.finishLine.position.x) + " " + Fixed(plan.finishLine.position.y) + " x" +
            Fixed(plan.finishLine.scale);
    char hash[24];
    std::snprintf(hash, sizeof hash, " fnv %016llx", static_cast<unsigned long long>(Fnv(all)));
    return line + hash;
}

platform::Vec2 SpriteSize(const platform::Object* object) {
    const auto* sprite = object ? object->GetComponent<platform::SpriteRenderer>() : nullptr;
    return sprite ? sprite->Bounds().Size() : platform::Vec2{};
}

// The sizes the game spaces pieces by, measured on its own templates.
PieceSizes GameSizes(testing_support::SceneFixture& fixture) {
    PieceSizes sizes;
    fixture.Build([&sizes](platform::Scene& scene) {
        auto& generation = scene.CreateTemplate("PieceTemplates").AddComponent<LevelGeneration>();
        content::MakePieceTemplates(scene, generation, content::MakeStarBurstTemplate(scene),
                                    content::MakeExplosionTemplate(scene));
        sizes = generation.MeasurePieces();
        sizes.coinSprite = SpriteSize(generation.PREFAB_COIN.Get());
        sizes.finishLineSprite = SpriteSize(&content::MakeFinishLineTemplate(scene));
    });
    return sizes;
}

std::string Record() {
    content::RegisterArt();
    testing_support::SceneFixture fixture;
    const PieceSizes sizes = GameSizes(fixture);
    const std::string savedRoot = platform::Resources::AssetsRoot();
    platform::Resources::SetAssetsRoot(PLUMMET_SOURCE_DIR "/Assets");
    Levels::tiers.reset();

    const std::pair<const char*, DifficultyProfile> profiles[] = {
        {"easy", EasyProfile()}, {"medium", MediumProfile()}, {"hard", HardProfile()}};
    std::ostringstream out;
    out << "# The golden record of the levels: renew it on purpose with `make golden`.\n"
        << "# Per level and profile at the seed of the level's number: the count of each piece kind (brick,\n"
        << "# breakable, moving, ghost, bomb, hinged, cannon straight, 45, both, spike, fire, star), the "
           "finish\n"
        << "# line's place and scale, and a hash of every piece's place. Breathers take no profile.\n";
    for (const auto& [name, profile] : profiles) {
        out << "profile " << name;
        for (const auto& [key, value] : profile) out << " " << key << " " << Fixed(value);
        out << "\n";
    }
    for (std::int32_t level = 1; level <= kLastLevel; ++level) {
        const auto seed = static_cast<std::uint64_t>(level);
        if (level % 2 == 0) {
            out << "level " << level << " breather "
                << Digest(PlanBreatheLevel(level / 2, kHalfWidth, sizes, KOVA::SeededUniform(seed))) << "\n";
            continue;
        }
        for (const auto& [name, profile] : profiles) {
            LevelTierDataSet tier = Levels::LevelData(level);
            ScaleTier(tier, profile);
            out << "level " << level << " " << name << " "
                << Digest(PlanLevel(tier, kHalfWidth, sizes, KOVA::SeededUniform(seed))) << "\n";
        }
    }
    Levels::tiers.reset();
    platform::Resources::SetAssetsRoot(savedRoot);
    return out.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(GoldenLevels, ThePlansMatchTheRecord) {
    const std::string now = Record();
    if (const char* renew = std::getenv("PLUMMET_RENEW_GOLDEN"); renew && *renew) {
        std::ofstream(kRecord) << now;
        std::printf("renewed %s\n", kRecord);
        return;
    }
    std::ifstream file(kRecord);
    ASSERT_TRUE(file) << "no golden record at " << kRecord << ": write it with `make golden`";
    std::stringstream saved;
    saved << file.rdbuf();
    const auto want = Lines(saved.str());
    const auto got = Lines(now);
    std::string differences;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string w = i < want.size() ? want[i] : "(nothing)";
        const std::string g = i < got.size() ? got[i] : "(nothing)";
        if (w != g) differences += "  record: " + w + "\n  now:    " + g + "\n";
    }
    EXPECT_TRUE(differences.empty())
        << "The levels differ from the golden record tests/content/levels/golden_levels.txt:\n"
        << differences
        << "If the change is meant (a retuned tier file, a new rule), renew the record with `make golden` "
           "and "
           "commit it with the change.";
}

}  // namespace
