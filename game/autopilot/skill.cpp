#include "game/autopilot/skill.h"

namespace {

struct Entry {
    std::string_view name;
    SkillLimits limits;
};

// Indexed by Skill. A finger on a phone crosses the screen in about a third of a second at its fastest; a
// person sees and answers in a fifth of a second when alert, nearer half a second when new to a game.
constexpr std::array<Entry, 4> kTable = {{
    {"novice", {0.5f, 0.5f, 0.5f, 0.25f, 0.25f, 0.5f}},
    {"casual", {0.33f, 1.05f, 0.3f, 0.35f, 0.1f, 0.45f}},
    {"expert", {0.18f, 2.2f, 0.12f, 0.5f, 0.03f, 0.4f}},
    {"perfect", {0, 0, 0, 0.6f, 0, 0}},
}};

}  // namespace

const SkillLimits& LimitsOf(Skill skill) {
    return kTable[static_cast<std::size_t>(skill)].limits;
}

std::string_view SkillName(Skill skill) {
    return kTable[static_cast<std::size_t>(skill)].name;
}

std::optional<Skill> SkillNamed(std::string_view name) {
    for (const Skill skill : kSkills)
        if (SkillName(skill) == name) return skill;
    return std::nullopt;
}
