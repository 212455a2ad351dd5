// Touch input. Pointer events (SDL's mouse and fingers, or a script) arrive at any time through Press, Move
// and Release; once per frame BeginFrame turns them into the frame's touch list, each touch with its screen
// position (window pixels, y down) and its movement since the previous frame. The mouse is touch 0 on a
// desktop. A touch begins where it went down, even if it moved before the frame: that movement shows as Moved
// in the next frame. A press and release within one frame is still seen: Began in that frame, Ended in the
// next.
//
// Keys and a game pad come in the same way (SetKey, SetStick): at BeginFrame they become the frame's
// steering (SteerAxis) and its commands (WasPressed), so a key works in the same frame as a touch. The
// window's focus comes in here too (SetWindowAway), so that every outside input of a run passes one place,
// where a recording can hear it (SetListener).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3 };

// Keys that edit typed text.
enum class EditKey { Backspace = 0, Enter = 1 };

// The keys and pad buttons the game reads.
enum class Key {
    Left = 0,
    Right = 1,
    A = 2,
    D = 3,
    Space = 4,
    Enter = 5,
    Escape = 6,
    P = 7,
    PadLeft = 8,
    PadRight = 9,
    PadA = 10,
    PadStart = 11,
};
inline constexpr int kKeyCount = 12;

// What the keys do beside steering.
enum class Command {
    Confirm = 0,  // Space, Enter, the pad's A: the button the screen offers
    Pause = 1,    // Escape, P, the pad's Start
};

// A script's name of a key ("left", "pad-start"), and back; nullopt for a name that is not a key.
[[nodiscard]] const char* KeyName(Key key);
[[nodiscard]] std::optional<Key> KeyFromName(std::string_view name);
// A stick's raw x in [-1, 1] as steering: 0 inside the dead zone, then rising evenly to ±1 at the rim.
[[nodiscard]] float StickSteer(float rawX);
inline constexpr float kStickDeadZone = 0.25f;

// One outside input as it arrived, for a recording.
struct InputEvent {
    enum class Kind { Press, Move, Release, Text, Edit, KeyDown, KeyUp, Stick, Away, FieldText } kind;
    int id = 0;          // Press, Move, Release: the touch
    Vec2 at{};           // Press, Move, Release: window pixels
    std::string text{};  // Text, FieldText: the text
    std::string path{};  // FieldText: the field's object
    EditKey edit{};      // Edit
    Key key{};           // KeyDown, KeyUp
    float value = 0;     // Stick: raw x; Away: 1 away, 0 back
};

class InputListener {
public:
    virtual ~InputListener() = default;
    virtual void Heard(const InputEvent& event) = 0;
};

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
    // A script put text straight into the field at path. The game reads nothing of it here; it passes only
    // so that a recording hears it too.
    void NoteFieldText(const std::string& path, const std::string& text);
    [[nodiscard]] const std::string& TypedText() const { return typedText_; }
    [[nodiscard]] const std::vector<EditKey>& EditKeys() const { return editKeys_; }
    // Whether a text field has the focus: the window then turns text input (and an on-screen keyboard) on.
    void SetTextEntryWanted(bool wanted) { textEntryWanted_ = wanted; }
    [[nodiscard]] bool TextEntryWanted() const { return textEntryWanted_; }

    // Empties this frame's touch list: something drawn over the game (an advert) took the touches.
    void ClearTouches() { touches_.clear(); }

    // A key or pad button went down or up.
    void SetKey(Key key, bool down);
    // The pad's left stick, raw x in [-1, 1].
    void SetStick(float rawX);
    // The window lost its focus, was minimised or sent to the background (true), or came back (false).
    void SetWindowAway(bool away);
    [[nodiscard]] bool IsWindowAway() const { return away_; }
    // This frame's sideways steering from keys, d-pad and stick, in [-1, 1] (right positive). A key held at
    // BeginFrame, or pressed and let go since the last one, steers for the frame.
    [[nodiscard]] float SteerAxis() const { return steer_; }
    // A key of the command went down since the previous frame.
    [[nodiscard]] bool WasPressed(Command command) const;
    // Lets go of every key, the stick and every touch at once, without an Ended: the window went away.
    void ReleaseAll();
    // Hears every outside input from now on; nullptr stops. The listener must outlive its use.
    void SetListener(InputListener* listener) { listener_ = listener; }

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
    std::array<bool, kKeyCount> keysDown_{};
    std::array<bool, kKeyCount> pressedPending_{};  // went down since the last BeginFrame
    std::array<bool, kKeyCount> pressed_{};         // went down before this frame
    float stick_ = 0;
    float steer_ = 0;
    bool away_ = false;
    InputListener* listener_ = nullptr;
};

}  // namespace platform
