/*
 * Keeps two independent flags in one static state and reports a pause while either is set, so the
 * window coming back does not undo the player's hold.
 */
#include "platform/core/pause.h"

namespace platform {
namespace {

struct State {
    bool held = false;
    bool away = false;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

bool Pause::IsPaused() {
    return Current().held || Current().away;
}
bool Pause::IsHeld() {
    return Current().held;
}
void Pause::SetHeld(bool held) {
    Current().held = held;
}
bool Pause::IsAway() {
    return Current().away;
}
void Pause::SetAway(bool away) {
    Current().away = away;
}
void Pause::Reset() {
    Current() = State{};
}

}  // namespace platform
