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
            p->pressAgain = position;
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
    if (p->pressAgain)
        p->pressAgain = position;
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
        Touch t{p.id, TouchPhase::Stationary, p.position, p.position - p.lastFramePosition};
        if (!p.reportedBegan) {
            t.phase = TouchPhase::Began;
            p.reportedBegan = true;
        } else if (p.releasePending) {
            t.phase = TouchPhase::Ended;
            p.down = false;
            if (p.pressAgain) p = Pointer{p.id, *p.pressAgain, *p.pressAgain};
        } else if (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) {
            t.phase = TouchPhase::Moved;
        }
        p.lastFramePosition = p.position;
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
