// Touch input. Pointer events (SDL's mouse and fingers, or a script) arrive at any time through Press, Move
// and Release; once per frame BeginFrame turns them into the frame's touch list, each touch with its screen
// position (window pixels, y down) and its movement since the previous frame. The mouse is touch 0 on a
// desktop. A touch begins where it went down, even if it moved before the frame: that movement shows as Moved
// in the next frame. A press and release within one frame is still seen: Began in that frame, Ended in the
// next.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3 };

// Keys that edit typed text.
enum class EditKey { Backspace = 0, Enter = 1 };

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
    // Typed text (UTF-8) and editing keys, from the keyboard or the on-screen keyboard; BeginFrame hands them
    // to the frame that follows.
    void TypeText(std::string_view utf8);
    void PressEditKey(EditKey key);
    [[nodiscard]] const std::string& TypedText() const { return typedText_; }
    [[nodiscard]] const std::vector<EditKey>& EditKeys() const { return editKeys_; }
    // Whether a text field has the focus: the window then turns text input (and an on-screen keyboard) on.
    void SetTextEntryWanted(bool wanted) { textEntryWanted_ = wanted; }
    [[nodiscard]] bool TextEntryWanted() const { return textEntryWanted_; }

    // Empties this frame's touch list: something drawn over the game (an advert) took the touches.
    void ClearTouches() { touches_.clear(); }

private:
    struct Pointer {
        int id;
        Vec2 position;
        Vec2 lastFramePosition;  // the press point until Began is reported
        bool down = true;
        bool releasePending = false;
        bool reportedBegan = false;
        // A new press that came before the release was reported: where it went down, and where it is now.
        std::optional<Vec2> pressAgainAt = std::nullopt;
        Vec2 pressAgainNow = {};
    };
    Pointer* FindPointer(int id);

    std::vector<Pointer> pointers_;
    std::vector<Touch> touches_;
    std::string pendingText_;
    std::string typedText_;
    std::vector<EditKey> pendingKeys_;
    std::vector<EditKey> editKeys_;
    bool textEntryWanted_ = false;
};

}  // namespace platform
