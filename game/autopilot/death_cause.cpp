/*
 * Exact, case-sensitive matching turns a hazard's object name into a cause, so an empty or
 * unlisted name counts as Other.
 */
#include "game/autopilot/death_cause.h"

DeathCause CauseOfDeath(std::string_view hazardName) {
    if (hazardName == "Spike") return DeathCause::Spike;
    if (hazardName == "CannonBall") return DeathCause::CannonBall;
    if (hazardName == "Blast") return DeathCause::BombBlast;  // the deadly part of a bomb's explosion
    return DeathCause::Other;
}

std::string_view DeathCauseName(DeathCause cause) {
    // Indexed by the enum's value, so the order must follow DeathCause.
    constexpr std::array<std::string_view, 4> names = {"spike", "cannon ball", "bomb blast", "other"};
    return names[static_cast<std::size_t>(cause)];
}
