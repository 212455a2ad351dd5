// What a death was from, for the autopilot's record: the hazard the ball touched last, told by the name of
// its object (the pieces keep their templates' names), or Other for a death without one (a try abandoned
// for running too long, a death ordered from outside the level).
#pragma once

#include <array>
#include <string_view>

enum class DeathCause { Spike = 0, CannonBall = 1, BombBlast = 2, Other = 3 };

inline constexpr std::array<DeathCause, 4> kDeathCauses = {DeathCause::Spike, DeathCause::CannonBall,
                                                           DeathCause::BombBlast, DeathCause::Other};

// Deaths counted per cause, indexed by DeathCause.
using DeathsByCause = std::array<int, kDeathCauses.size()>;

// hazardName: Player::killedBy.
[[nodiscard]] DeathCause CauseOfDeath(std::string_view hazardName);
// "spike", "cannon ball", "bomb blast", "other".
[[nodiscard]] std::string_view DeathCauseName(DeathCause cause);
