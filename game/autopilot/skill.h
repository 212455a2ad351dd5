// Skill: how well the autopilot plays, as a model of a person's limits. Every limit of every skill is set in
// one table (skill.cpp), so what sets a novice apart from an expert reads in one place:
//
//   reactionSeconds   how late it sees: it plans on the level as it stood this long ago
//   dragSpeed         view widths a second its finger moves at most (0: as fast as the ball can follow)
//   aimError          units: how far beside its chosen spot it may put the ball, drawn anew for each choice
//   lookAheadSeconds  how far down the ball's fall it plans
//   misjudgeRate      the share of pieces whose place it misreads, each by misjudgeShift units sideways
//
// "perfect" is the bot as it was built first: it sees at once, drags without limit, aims exactly, looks
// 0.6 s ahead and never misjudges. The others draw their misses from a generator of their own, seeded from
// the game's (so a seeded run plays the same way again) and never drawing from the game's own.
#pragma once

#include <array>
#include <optional>
#include <string_view>

enum class Skill { Novice = 0, Casual = 1, Expert = 2, Perfect = 3 };

inline constexpr std::array<Skill, 4> kSkills = {Skill::Novice, Skill::Casual, Skill::Expert, Skill::Perfect};

struct SkillLimits {
    float reactionSeconds = 0;
    float dragSpeed = 0;
    float aimError = 0;
    float lookAheadSeconds = 0.6f;
    float misjudgeRate = 0;
    float misjudgeShift = 0;
};

[[nodiscard]] const SkillLimits& LimitsOf(Skill skill);
[[nodiscard]] std::string_view SkillName(Skill skill);
// "novice", "casual", "expert", "perfect"; nothing for any other text.
[[nodiscard]] std::optional<Skill> SkillNamed(std::string_view name);
