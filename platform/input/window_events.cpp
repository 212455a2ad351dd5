#include "platform/input/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/web_page.h"
#include "platform/input/input.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

// Finger ids start at 1, so the mouse and a finger never share a touch.
constexpr int kMouseTouch = 0;

// Fingers get the smallest free touch id from 1 up while they are down.
class FingerIds {
public:
    // With fingers on 1 and 2, lifting the first frees 1 and the next finger gets it. That can
    // happen before a frame has seen the release of touch 1, the case Input::Press handles by
    // holding the new press back. A finger that is already known keeps its id.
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

// SDL gives finger positions as fractions of the window: (0.25, 0.5) in an 800 by 600 window
// becomes (200, 300), in the same units as the mouse. If the window is not found, the fractions
// are returned as they are.
Vec2 FingerPoint(const SDL_TouchFingerEvent& e) {
    int w = 1, h = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(e.windowID)) SDL_GetWindowSize(window, &w, &h);
    return {e.x * static_cast<float>(w), e.y * static_cast<float>(h)};
}

// The keys of Input's list; letters and space are text while a field takes it.
std::optional<Key> KeyOf(SDL_Keycode sym, bool typing) {
    switch (sym) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // a phone's back button pauses as Escape does
            return Key::Escape;
        default:
            break;
    }
    // Arrows, Enter and Escape have been matched above, so they work even while a text field has
    // the focus.
    if (typing) return std::nullopt;
    switch (sym) {
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_p:
            return Key::P;
        case SDLK_SPACE:
            return Key::Space;
        default:
            return std::nullopt;
    }
}

std::optional<Key> PadKeyOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::PadRight;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::PadA;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::PadStart;
        default:
            return std::nullopt;
    }
}

// Keyed by instance id, which stays with a pad while it is connected, unlike the device index,
// which can shift as others come and go.
std::map<SDL_JoystickID, SDL_GameController*>& Pads() {
    static std::map<SDL_JoystickID, SDL_GameController*> pads;
    return pads;
}

void OpenPad(int deviceIndex) {
    // A joystick for which SDL has no controller mapping is skipped.
    if (!SDL_IsGameController(deviceIndex)) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex))
        Pads()[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
}

void ClosePad(SDL_JoystickID id) {
    auto it = Pads().find(id);
    if (it == Pads().end()) return;
    SDL_GameControllerClose(it->second);
    Pads().erase(it);
    // An unplugged pad lets go of everything it held.
    Input& input = Input::Instance();
    // SDL may send no button-up or centring event for a pad that is gone, so without this a held
    // direction would go on steering.
    input.SetStick(0);
    for (Key key : {Key::PadLeft, Key::PadRight, Key::PadA, Key::PadStart}) input.SetKey(key, false);
}

// Whether the window went away in this pump, and came back in it too. Back that soon, it is back only from
// the next pump on, so the game still sees one frame away and pauses: a browser runs no frames while its tab
// is hidden, so the tab hidden and shown again arrive together. Not in the window's first pump: there the
// window showing and taking focus can lose it on the way, which is no trip away.
struct AwayInPump {
    bool wentAway = false;
    bool backNext = false;
    bool opening = false;
};

AwayInPump& AwayThisPump() {
    static AwayInPump pump;
    return pump;
}

void SetAway(bool away) {
    AwayInPump& pump = AwayThisPump();
    if (away) {
        pump.wentAway = true;
        pump.backNext = false;
    }
    if (!away && pump.wentAway && !pump.opening) {
        pump.backNext = true;
        return;
    }
    if (Input::Instance().IsWindowAway() != away) Input::Instance().SetWindowAway(away);
}

void HandleKey(const SDL_KeyboardEvent& e, WindowEvents& out) {
    const bool down = e.type == SDL_KEYDOWN;
    const SDL_Keycode sym = e.keysym.sym;
    const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
    // F11 and Alt+Enter are taken here and do not reach Input, so switching to fullscreen does not
    // also confirm something on the screen. Repeats are excluded, or holding F11 would keep asking
    // for the switch.
    if (down && !e.repeat && (sym == SDLK_F11 || (enter && (e.keysym.mod & KMOD_ALT)))) {
        out.toggleFullscreen = true;
        return;
    }
    Input& input = Input::Instance();
    // These two come before the repeat check, so holding Backspace goes on deleting. Enter is both
    // an edit key and a command key, and its first press is delivered as both.
    if (down && sym == SDLK_BACKSPACE) input.PressEditKey(EditKey::Backspace);
    if (down && enter) input.PressEditKey(EditKey::Enter);
    if (e.repeat) return;
    // A letter let go while a field takes text was still held for steering: its release always counts.
    if (auto key = KeyOf(sym, down && input.TextEntryWanted())) input.SetKey(*key, down);
}

void HandleWindow(const SDL_WindowEvent& e, WindowEvents& out) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.resized = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetAway(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            SetAway(false);
            break;
        default:
            break;
    }
}

void SyncTextInput() {
    const bool wanted = Input::Instance().TextEntryWanted();
    if (wanted == SDL_IsTextInputActive()) return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
    web::ShowKeyboard(wanted);
}

// In a browser a phone's keyboard types into a text box of the page, which hands the keys on.
void ListenToThePagesKeyboard() {
    web::OnKeyboard(
        [](std::string_view text) { Input::Instance().TypeText(text); },
        [](bool enter) { Input::Instance().PressEditKey(enter ? EditKey::Enter : EditKey::Backspace); });
}

// The player's own pad mappings, read as every outside file is: a folder, a FIFO or a file far larger than
// SDL's whole database is named in the log and passed over, never waited on or loaded.
void AddPadMappings(const std::string& path) {
    const FileText file = ReadFile(path, kMaxPadMappingsBytes);
    if (!file.text) {
        if (!file.missing) LogWarning("INPUT: " + file.error + "; the game pads keep SDL's own mappings");
        return;
    }
    if (file.text->empty()) return;
    SDL_RWops* text = SDL_RWFromConstMem(file.text->data(), static_cast<int>(file.text->size()));
    if (SDL_GameControllerAddMappingsFromRW(text, 1) < 0)
        LogWarning("INPUT: cannot read the pad mappings of " + path + ": " + SDL_GetError());
}

}  // namespace

bool OpenGamePads(const std::string& mappingsFile) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    AddPadMappings(mappingsFile);
    // Pads plugged in before this arrive as "device added" events too.
    return true;
}

WindowEvents PumpWindowEvents() {
    static bool opened = false;
    const bool opening = !std::exchange(opened, true);
    if (opening) ListenToThePagesKeyboard();
    const bool backNow = std::exchange(AwayThisPump(), {.opening = opening}).backNext;
    if (backNow) SetAway(false);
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
                HandleWindow(e.window, out);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetAway(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetAway(false);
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
            case SDL_KEYUP:
                HandleKey(e.key, out);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                OpenPad(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                ClosePad(e.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (auto key = PadKeyOf(e.cbutton.button))
                    input.SetKey(*key, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                    input.SetStick(std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f));
                break;
            default:
                break;
        }
    }
    return out;
}

}  // namespace platform
