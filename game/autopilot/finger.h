// The autopilot's finger: one touch of its own id, pressed, moved and lifted through the same input path that
// scripts and the window use, so the game cannot tell it from a player. It goes down where no part of the
// interface lies under it (a press on a button would also be a click) and taps buttons at their centres.
#pragma once

#include <optional>

#include "platform/core/math.h"

namespace platform {
class Scene;
}

class Finger {
public:
    static constexpr int kTouchId = 9;  // apart from the mouse's touch 0

    // Moves the finger dx window points sideways this frame. A finger that is up goes down first, which
    // takes this frame: the game sees a move only from the next one.
    void Drag(const platform::Scene& scene, float dx);
    // Lifts the finger if it is down.
    void Lift();
    // A press at a window point in the next frame and the release in the one after, as a player taps;
    // lifts the finger first. Busy() holds until the release is made.
    void Tap(platform::Vec2 at);
    // Runs the tap's next stage; true while a tap holds the finger.
    bool AdvanceTap();
    [[nodiscard]] bool Busy() const { return tapAt_.has_value(); }

private:
    // A point on the screen where nothing of the interface takes the press.
    [[nodiscard]] static platform::Vec2 FreeSpot(const platform::Scene& scene);

    bool down_ = false;
    platform::Vec2 at_;         // where the finger is, window points
    platform::Vec2 pressedAt_;  // where it went down
    std::optional<platform::Vec2> tapAt_;
    bool tapPressed_ = false;
};
