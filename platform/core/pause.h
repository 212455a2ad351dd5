// Pause: whether play is frozen. Two things hold it: the player (Escape, P or the pad's Start, and a pause
// screen's buttons) and the window being away (focus lost, minimised, the app sent to the background). The
// frame loop reads it once at the start of every frame, so a change made during a frame takes effect in the
// next. While it holds the frame loop runs no fixed steps, frame calls, timed tasks, animation or service
// clock, game time stands still and every sound holds; the user interface still takes touches, so a pause
// screen's buttons work. It belongs to the run, not to a scene; loading a scene lets go of the player's hold.
#pragma once

namespace platform {

class Pause {
public:
    // Held by the player or the window is away.
    [[nodiscard]] static bool IsPaused();
    [[nodiscard]] static bool IsHeld();
    static void SetHeld(bool held);
    [[nodiscard]] static bool IsAway();
    static void SetAway(bool away);
    // Neither held nor away (tests).
    static void Reset();
};

}  // namespace platform
