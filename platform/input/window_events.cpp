#include "platform/input/window_events.h"

#include <SDL.h>

#include <map>

#include "platform/input/input.h"

namespace platform {
namespace {

constexpr int kMouseTouch = 0;

// Fingers get the smallest free touch id from 1 up while they are down.
class FingerIds {
public:
    int Acquire(SDL_FingerID finger) {
        if (int id = Find(finger); id >= 0) return id;
        int id = 1;
        while (Taken(id)) ++id;
        ids_[finger] = id;
        return id;
    }
    [[nodiscard]] int Find(SDL_FingerID finger) const {
        auto it = ids_.find(finger);
        return it == ids_.end() ? -1 : it->second;
    }
    void Release(SDL_FingerID finger) { ids_.erase(finger); }

private:
    [[nodiscard]] bool Taken(int id) const {
        for (const auto& [finger, used] : ids_)
            if (used == id) return true;
        return false;
    }
    std::map<SDL_FingerID, int> ids_;
};

FingerIds& Fingers() {
    static FingerIds fingers;
    return fingers;
}

Vec2 FingerPoint(const SDL_TouchFingerEvent& e) {
    int w = 1, h = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(e.windowID)) SDL_GetWindowSize(window, &w, &h);
    return {e.x * static_cast<float>(w), e.y * static_cast<float>(h)};
}

void SyncTextInput() {
    const bool wanted = Input::Instance().TextEntryWanted();
    if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace

WindowEvents PumpWindowEvents() {
    SyncTextInput();
    Input& input = Input::Instance();
    WindowEvents out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.resized = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    input.Press(kMouseTouch, {float(e.button.x), float(e.button.y)});
                else
                    input.Release(kMouseTouch, {float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.Move(kMouseTouch, {float(e.motion.x), float(e.motion.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                const int id = e.type == SDL_FINGERDOWN ? Fingers().Acquire(e.tfinger.fingerId)
                                                        : Fingers().Find(e.tfinger.fingerId);
                if (id < 0) break;
                const Vec2 at = FingerPoint(e.tfinger);
                if (e.type == SDL_FINGERDOWN) input.Press(id, at);
                if (e.type == SDL_FINGERMOTION) input.Move(id, at);
                if (e.type == SDL_FINGERUP) {
                    input.Release(id, at);
                    Fingers().Release(e.tfinger.fingerId);
                }
                break;
            }
            case SDL_TEXTINPUT:
                input.TypeText(e.text.text);
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_BACKSPACE) input.PressEditKey(EditKey::Backspace);
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                    input.PressEditKey(EditKey::Enter);
                break;
            default:
                break;
        }
    }
    return out;
}

}  // namespace platform
