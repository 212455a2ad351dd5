/*
 * Collects raw input events as they arrive and turns them into one steady view per frame. The
 * event methods tell the listener, if there is one, and store pending state; BeginFrame moves that
 * into the touch list, commands, text and steering that the game reads until the next BeginFrame.
 * Pointers live across frames in pointers_, while touches_ is rebuilt each time.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

// Indexed by the value of Key, so the order must match the enum.
constexpr const char* kKeyNames[kKeyCount] = {"left",     "right",     "a",      "d",
                                              "space",    "enter",     "escape", "p",
                                              "pad-left", "pad-right", "pad-a",  "pad-start"};

bool AnyOf(const std::array<bool, kKeyCount>& keys, std::initializer_list<Key> which) {
    for (Key k : which)
        if (keys[static_cast<std::size_t>(k)]) return true;
    return false;
}

}  // namespace

const char* KeyName(Key key) {
    return kKeyNames[static_cast<std::size_t>(key)];
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i)
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    return std::nullopt;
}

// The range beyond the dead zone is stretched to start at 0, so steering does not jump at its
// edge: 0.625 gives (0.625 - 0.25) / 0.75 = 0.5, and -0.625 gives -0.5.
float StickSteer(float rawX) {
    const float size = std::abs(rawX);
    if (!(size > kStickDeadZone)) return 0;  // also a NaN from a broken driver
    return std::copysign(std::min(1.0f, (size - kStickDeadZone) / (1 - kStickDeadZone)), rawX);
}

Input& Input::Instance() {
    static Input input;
    return input;
}

// The result points into pointers_, so adding or erasing a pointer can invalidate it.
Input::Pointer* Input::FindPointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void Input::Press(int id, Vec2 position) {
    if (listener_) listener_->Heard({InputEvent::Kind::Press, id, position});
    // An entry that is no longer down has had its Ended reported but is not yet erased; it is
    // reused, which keeps one entry per id.
    if (Pointer* p = FindPointer(id)) {
        if (p->down && !p->releasePending) return;  // the same press reported twice
        if (p->down) {
            // Released and pressed again before a frame saw the release: the release is kept, and the new
            // press begins in the frame after it.
            p->pressAgainAt = position;
            p->pressAgainNow = position;
            return;
        }
        *p = Pointer{id, position, position};
        return;
    }
    pointers_.push_back(Pointer{id, position, position});
}

void Input::Move(int id, Vec2 position) {
    Pointer* p = FindPointer(id);
    // A mouse that moves with no button down changes nothing: a recording need not hear it.
    if (!p || !p->down) return;
    if (listener_) listener_->Heard({InputEvent::Kind::Move, id, position});
    // Once a second press waits, moves belong to it. With only a release waiting they are dropped,
    // so Ended keeps the release point.
    if (p->pressAgainAt)
        p->pressAgainNow = position;
    else if (!p->releasePending)
        p->position = position;
}

void Input::Release(int id, Vec2 position) {
    if (listener_) listener_->Heard({InputEvent::Kind::Release, id, position});
    if (Pointer* p = FindPointer(id); p && p->down) {
        p->position = position;
        // The pointer stays down until BeginFrame has reported the Ended.
        p->releasePending = true;
    }
}

void Input::TypeText(std::string_view utf8) {
    if (listener_) listener_->Heard({.kind = InputEvent::Kind::Text, .text = std::string(utf8)});
    pendingText_ += utf8;
}

void Input::NoteFieldText(const std::string& path, const std::string& text) {
    if (listener_) listener_->Heard({.kind = InputEvent::Kind::FieldText, .text = text, .path = path});
}

void Input::PressEditKey(EditKey key) {
    if (listener_) listener_->Heard({.kind = InputEvent::Kind::Edit, .edit = key});
    pendingKeys_.push_back(key);
}

void Input::SetKey(Key key, bool down) {
    if (listener_)
        listener_->Heard({.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .key = key});
    const auto k = static_cast<std::size_t>(key);
    // Only the change from up to down counts, so a repeated down gives no second command. A
    // release leaves the mark, so a quick tap still reaches the frame.
    if (down && !keysDown_[k]) pressedPending_[k] = true;
    keysDown_[k] = down;
}

void Input::SetStick(float rawX) {
    if (listener_) listener_->Heard({.kind = InputEvent::Kind::Stick, .value = rawX});
    stick_ = rawX;
}

void Input::SetWindowAway(bool away) {
    if (listener_) listener_->Heard({.kind = InputEvent::Kind::Away, .value = away ? 1.0f : 0.0f});
    away_ = away;
    // The releases are not reported to the listener one by one; the Away event stands for them.
    if (away) ReleaseAll();
}

bool Input::WasPressed(Command command) const {
    if (command == Command::Confirm) return AnyOf(pressed_, {Key::Space, Key::Enter, Key::PadA});
    return AnyOf(pressed_, {Key::Escape, Key::P, Key::PadStart});
}

// Leaves touches_, pressed_ and steer_ alone, so the current frame keeps what it was given.
void Input::ReleaseAll() {
    keysDown_ = {};
    pressedPending_ = {};
    stick_ = 0;
    pointers_.clear();
}

void Input::BeginFrame() {
    // Each exchange also empties the pending side, so an event is handed to one frame only.
    typedText_ = std::exchange(pendingText_, {});
    editKeys_ = std::exchange(pendingKeys_, {});
    pressed_ = std::exchange(pressedPending_, {});
    // Held, or pressed and released within the frame.
    const auto steering = [&](std::initializer_list<Key> which) {
        return AnyOf(keysDown_, which) || AnyOf(pressed_, which);
    };
    // Left and right together cancel to 0. Stick and keys add up, so a held right key with the
    // stick at 0.5 is clamped from 1.5 to 1.
    const float keys = (steering({Key::Right, Key::D, Key::PadRight}) ? 1.0f : 0.0f) -
                       (steering({Key::Left, Key::A, Key::PadLeft}) ? 1.0f : 0.0f);
    steer_ = std::clamp(keys + StickSteer(stick_), -1.0f, 1.0f);
    touches_.clear();
    // Pointers whose Ended was reported last frame are gone.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.down; });
    for (auto& p : pointers_) {
        // A press at x 100 moved to 110 before the frame is Began at 100, then Moved at 110 with a
        // delta of 10. A release also waits for the next frame, as this branch skips it.
        if (!p.reportedBegan) {
            // At the press point, so a grab or a hit test is where the finger went down; a move that came in
            // the same frame is left for the next frame's delta.
            touches_.push_back(Touch{p.id, TouchPhase::Began, p.lastFramePosition, {}});
            p.reportedBegan = true;
            continue;
        }
        Touch t{p.id, TouchPhase::Stationary, p.position, p.position - p.lastFramePosition};
        p.lastFramePosition = p.position;
        if (p.releasePending) {
            t.phase = TouchPhase::Ended;
            p.down = false;
            // The touch t already holds the old press's end. The fresh entry is down and
            // unreported, so the next frame reports Began at the new press point under the same
            // id.
            if (p.pressAgainAt) p = Pointer{p.id, p.pressAgainNow, *p.pressAgainAt};
        } else if (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) {
            t.phase = TouchPhase::Moved;
        }
        touches_.push_back(t);
    }
}

// The pointer is good until touches_ is next rebuilt or cleared.
const Touch* Input::Find(int id) const {
    for (const auto& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

// Goes further than ReleaseAll: this frame's results, the text and the away flag are cleared too.
// The listener stays set and is not told.
void Input::Reset() {
    pointers_.clear();
    touches_.clear();
    pendingText_.clear();
    typedText_.clear();
    pendingKeys_.clear();
    editKeys_.clear();
    textEntryWanted_ = false;
    keysDown_ = {};
    pressedPending_ = {};
    pressed_ = {};
    stick_ = 0;
    steer_ = 0;
    away_ = false;
}

}  // namespace platform
