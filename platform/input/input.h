// Touch input. Pointer events (SDL's mouse and fingers, or a script) arrive at any time through Press, Move
// and Release; once per frame BeginFrame turns them into the frame's touch list, each touch with its screen
// position (window pixels, y down) and its movement since the previous frame. The mouse is touch 0 on a
// desktop. A press and release within one frame is still seen: Began in that frame, Ended in the next.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3 };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // window pixels, y down
    Vec2 deltaPosition;  // pixels moved since the previous frame
};

class Input {
public:
    static Input& Instance();

    // Raw pointer events, in window pixels.
    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id, Vec2 position);

    // Builds this frame's touch list from the events since the last call.
    void BeginFrame();
    [[nodiscard]] const std::vector<Touch>& Touches() const { return touches_; }
    [[nodiscard]] int TouchCount() const { return static_cast<int>(touches_.size()); }
    // A touch of this frame by id, or nullptr.
    [[nodiscard]] const Touch* Find(int id) const;
    // Forgets every pointer (scene tests, focus loss).
    void Reset();

private:
    struct Pointer {
        int id;
        Vec2 position;
        Vec2 lastFramePosition;
        bool down = true;
        bool pressedThisFrame = true;
        bool releasePending = false;
        bool reportedBegan = false;
    };
    Pointer* FindPointer(int id);

    std::vector<Pointer> pointers_;
    std::vector<Touch> touches_;
};

}  // namespace platform
