// SkillModel: a skill's limits (skill.h) put between the bot and the level, frame by frame. The bot reads the
// level as it is; the model hands its planner the level as this player sees it (late, and with some pieces
// misread), puts the ball beside the spot the planner chose by the player's aim, and holds the finger to the
// player's drag speed. Its misses come from a generator of its own, so a seed plays the same way again.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

#include "game/autopilot/level_snapshot.h"
#include "game/autopilot/skill.h"

class SkillModel {
public:
    SkillModel(Skill skill, std::uint64_t seed);

    [[nodiscard]] Skill GetSkill() const { return skill_; }
    [[nodiscard]] const SkillLimits& Limits() const { return LimitsOf(skill_); }
    // Keeps now (scene seconds) and returns the level as seen: the newest snapshot at least reactionSeconds
    // old (the oldest kept early in a try), its misjudged pieces moved sideways. Each landing is a fresh
    // look: a piece misread before may be read right after it (a ball left bouncing on a brick it thinks it
    // misses would wait there forever).
    [[nodiscard]] LevelSnapshot See(LevelSnapshot snapshot, double now);
    // Where the player puts the ball when meaning x: beside it by the aim error, drawn anew when the chosen
    // spot moves on, kept while it stays.
    [[nodiscard]] float Aim(float x);
    // A finger move of dx units in a frame of dt seconds, held to the drag speed; viewWidth in units.
    [[nodiscard]] float Drag(float dx, float viewWidth, float dt) const;
    // A new try: nothing seen yet.
    void Forget();

private:
    [[nodiscard]] bool Misjudged(std::uint64_t id, bool& toTheRight) const;
    void CountLandings(const LevelSnapshot& snapshot);

    Skill skill_;
    std::uint64_t seed_;
    std::mt19937_64 random_;
    std::deque<std::pair<double, LevelSnapshot>> seen_;
    std::uint64_t looks_ = 0;  // landings so far: each one reads the level afresh
    bool rising_ = false;
    float chosen_ = 0;  // the spot the aim's miss belongs to
    float miss_ = 0;
    bool aiming_ = false;
};
