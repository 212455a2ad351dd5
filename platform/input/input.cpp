#include "platform/input/input.h"

#include <algorithm>
#include <utility>

namespace platform {

Input& Input::Instance() {
    static Input input;
    return input;
}

Input::Pointer* Input::FindPointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void Input::Press(int id, Vec2 position) {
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
    if (!p || !p->down) return;
    if (p->pressAgainAt)
        p->pressAgainNow = position;
    else if (!p->releasePending)
        p->position = position;
}

void Input::Release(int id, Vec2 position) {
    if (Pointer* p = FindPointer(id); p && p->down) {
        p->position = position;
        p->releasePending = true;
    }
}

void Input::TypeText(std::string_view utf8) {
    pendingText_ += utf8;
}

void Input::PressEditKey(EditKey key) {
    pendingKeys_.push_back(key);
}

void Input::BeginFrame() {
    typedText_ = std::exchange(pendingText_, {});
    editKeys_ = std::exchange(pendingKeys_, {});
    touches_.clear();
    // Pointers whose Ended was reported last frame are gone.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.down; });
    for (auto& p : pointers_) {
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
            if (p.pressAgainAt) p = Pointer{p.id, p.pressAgainNow, *p.pressAgainAt};
        } else if (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) {
            t.phase = TouchPhase::Moved;
        }
        touches_.push_back(t);
    }
}

const Touch* Input::Find(int id) const {
    for (const auto& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void Input::Reset() {
    pointers_.clear();
    touches_.clear();
    pendingText_.clear();
    typedText_.clear();
    pendingKeys_.clear();
    editKeys_.clear();
    textEntryWanted_ = false;
}

}  // namespace platform
