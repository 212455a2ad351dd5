/*
 * Converts a tier record to level file text and back, both ways driven by one table that pairs
 * each JSON name with a pointer to its field. Reading starts from a default record, overwrites it
 * member by member, rejects the file on a bad value or a reversed range, and only then clamps what
 * remains into the buildable range. Writing walks the same table, so a field absent from it is
 * neither saved nor loaded.
 */
#include "game/levelgen/level_tier_data_set.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/core/log.h"
#include "platform/storage/json_reader.h"

namespace {

// Single-precision numbers keep their shortest round-trip form ("0.55", not "0.550000011920929"), and members
// keep their order.
using TierJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, float>;

using IntField = std::int32_t LevelTierDataSet::*;
using FloatField = float LevelTierDataSet::*;

// The alternative held by field decides how a member is read: IntField accepts only whole 32-bit
// numbers, FloatField any JSON number.
struct Member {
    const char* name;
    std::variant<IntField, FloatField> field;
};

// Row order is the order of members in the written file. A new row needs the count raised with it:
// too small a count does not compile, too large a one leaves an entry with a null name. Every
// float here except levelStepSize is treated as a weight by ClampToBuildable, so a new float of
// another sort must be excluded there.
const std::array<Member, 19> kMembers = {{
    {"levelSteps", &LevelTierDataSet::levelSteps},
    {"levelStepSize", &LevelTierDataSet::levelStepSize},
    {"levelRangeFirst", &LevelTierDataSet::levelRangeFirst},
    {"levelRangeLast", &LevelTierDataSet::levelRangeLast},
    {"brickNo", &LevelTierDataSet::brickNo},
    {"brickStandard", &LevelTierDataSet::brickStandard},
    {"brickBreakable", &LevelTierDataSet::brickBreakable},
    {"brickHorizontallyScrolling", &LevelTierDataSet::brickHorizontallyScrolling},
    {"brickGhost", &LevelTierDataSet::brickGhost},
    {"brickBomb", &LevelTierDataSet::brickBomb},
    {"brickHinge", &LevelTierDataSet::brickHinge},
    {"enemySpike", &LevelTierDataSet::enemySpike},
    {"enemySpikeNo", &LevelTierDataSet::enemySpikeNo},
    {"enemySideNo", &LevelTierDataSet::enemySideNo},
    {"enemySideCannonStraight", &LevelTierDataSet::enemySideCannonStraight},
    {"enemySideCannon45", &LevelTierDataSet::enemySideCannon45},
    {"enemySideCannonBoth", &LevelTierDataSet::enemySideCannonBoth},
    {"powerupNo", &LevelTierDataSet::powerupNo},
    {"powerupFire", &LevelTierDataSet::powerupFire},
}};

bool IsMember(const std::string& name) {
    for (const Member& m : kMembers)
        if (name == m.name) return true;
    return false;
}

std::optional<std::int32_t> ReadInt32(const TierJson& value) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    // Unsigned values are tested first because is_number_integer is true for them too:
    // 18446744073709551615 read as a signed 64-bit number would become -1 and pass the range check
    // below.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(hi)) return std::nullopt;
        return static_cast<std::int32_t>(u);
    }
    // A number written with a fraction is refused even when it is whole, so 60.0 is no valid
    // levelSteps.
    if (!value.is_number_integer()) return std::nullopt;
    const auto i = value.get<std::int64_t>();
    if (i < lo || i > hi) return std::nullopt;
    return static_cast<std::int32_t>(i);
}

// Stores one member into the record; false when its value has the wrong type or range.
bool ReadMember(const TierJson& value, const Member& member, LevelTierDataSet& tier) {
    if (const auto* intField = std::get_if<IntField>(&member.field)) {
        const auto i = ReadInt32(value);
        if (!i) return false;
        tier.*(*intField) = *i;
        return true;
    }
    // A whole number such as 3 is accepted for a float field; a string, a boolean or null is not.
    if (!value.is_number()) return false;
    tier.*std::get<FloatField>(member.field) = value.get<float>();
    return true;
}

// Both numbers arrive as text because the callers format them differently: the step count as an
// integer, floats through TierJson for their short form.
void Warn(const std::string& source, const char* member, const std::string& value, const std::string& used) {
    platform::LogWarning("LEVELS: " + source + ": member " + member + " is " + value + "; " + used +
                         " is used");
}

// Values that parse but that no level can be built from are brought into the buildable range.
void ClampToBuildable(LevelTierDataSet& tier, const std::string& source) {
    // Only the upper end is limited. Zero or a negative count passes, as PlanLevel then places no
    // pieces, just the finish line.
    if (tier.levelSteps > kMaxLevelSteps) {
        Warn(source, "levelSteps", std::to_string(tier.levelSteps), std::to_string(kMaxLevelSteps));
        tier.levelSteps = kMaxLevelSteps;
    }
    const float size = tier.levelStepSize;
    // Written as a negated range test so that a NaN, which fails every comparison, would also be
    // replaced.
    if (!(size >= kMinLevelStepSize && size <= kMaxLevelStepSize)) {
        // A size of 250 becomes 100 and 0.05 becomes 0.1, the nearest limit; -3 has no sensible
        // nearest size and falls to the default 1.
        const float used = size > kMaxLevelStepSize ? kMaxLevelStepSize
                           : size > 0               ? kMinLevelStepSize
                                                    : LevelTierDataSet{}.levelStepSize;
        Warn(source, "levelStepSize", TierJson(size).dump(), TierJson(used).dump());
        tier.levelStepSize = used;
    }
    for (const Member& m : kMembers) {
        const auto* weight = std::get_if<FloatField>(&m.field);
        // Leaves just the weights: integer fields give a null pointer here, and the step size has
        // its own limits above.
        if (!weight || *weight == &LevelTierDataSet::levelStepSize) continue;
        float& w = tier.*(*weight);
        if (w >= 0 && w <= kMaxWeight) continue;
        // 2000000 becomes 1000000 and -1 becomes 0, which takes that entry out of its group
        // without rejecting the file.
        const float used = w > kMaxWeight ? kMaxWeight : 0.0f;
        Warn(source, m.name, TierJson(w).dump(), TierJson(used).dump());
        w = used;
    }
}

}  // namespace

std::string ToLevelFileText(const LevelTierDataSet& tier) {
    TierJson out = TierJson::object();
    // The generic lambda is instantiated for both field types, so integers are stored as integers
    // and written without a decimal point, which ReadInt32 relies on when the file is read back.
    for (const Member& m : kMembers) std::visit([&](auto field) { out[m.name] = tier.*field; }, m.field);
    return out.dump();
}

std::optional<LevelTierDataSet> ParseLevelFile(std::string_view text, const std::string& source) {
    const auto parsed = platform::ParseJsonText<TierJson>(text, source);
    if (!parsed.value) {
        platform::LogWarning("LEVELS: " + parsed.error + "; skipped");
        return std::nullopt;
    }
    const TierJson& doc = *parsed.value;
    if (!doc.is_object()) {
        platform::LogWarning("LEVELS: " + source + " is not a JSON object; skipped");
        return std::nullopt;
    }
    // Starting from the defaults is what lets a missing member simply be passed over below.
    LevelTierDataSet tier;
    for (const Member& m : kMembers) {
        const auto it = doc.find(m.name);
        if (it == doc.end()) {
            platform::LogWarning("LEVELS: " + source + " has no member " + m.name + "; its default is used");
            continue;
        }
        // A member present with the value null counts as bad, not as missing. The half-filled
        // record is dropped with the return.
        if (!ReadMember(*it, m, tier)) {
            platform::LogWarning("LEVELS: " + source + ": member " + m.name + " has a bad value; skipped");
            return std::nullopt;
        }
    }
    // Goes the other way, from file to table, to expose misspellings: "brickGost" is reported
    // here, besides the warning above that brickGhost is missing.
    for (const auto& [name, value] : doc.items())
        if (!IsMember(name))
            platform::LogWarning("LEVELS: " + source + ": unknown member " + platform::QuotePrefix(name) +
                                 " ignored");
    // A reversed range could match no tier number in getLevelSet. Equal ends are fine and serve a
    // single tier.
    if (tier.levelRangeFirst > tier.levelRangeLast) {
        platform::LogWarning("LEVELS: " + source + ": levelRangeFirst " +
                             std::to_string(tier.levelRangeFirst) + " is above levelRangeLast " +
                             std::to_string(tier.levelRangeLast) + "; skipped");
        return std::nullopt;
    }
    // Comes last, so clamping warnings appear only for files that are kept.
    ClampToBuildable(tier, source);
    return tier;
}

// The range 1 to 1 gives "levels1_1.json". The name depends on the range alone, so two tiers with
// the same range get the same file name.
std::string LevelFileName(const LevelTierDataSet& tier) {
    return "levels" + std::to_string(tier.levelRangeFirst) + "_" + std::to_string(tier.levelRangeLast) +
           ".json";
}
