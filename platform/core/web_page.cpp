/*
 * Joins the game to its web page in both directions. Callbacks handed in by the game are kept in
 * function-local statics, because the page can call only plain exported C functions; those exports
 * look the callback up and run it, or do nothing while none is set. The other way, EM_ASM blocks
 * call hooks on the page's Module object or browser APIs directly. Builds without Emscripten get
 * the stubs at the end instead.
 */
#include "platform/core/web_page.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <utility>
#endif

namespace platform::web {

#if defined(__EMSCRIPTEN__)

namespace {

std::function<void()>& Hidden() {
    static std::function<void()> hidden;
    return hidden;
}

std::function<std::string()>& State() {
    static std::function<std::string()> state;
    return state;
}

struct Keyboard {
    std::function<void(std::string_view)> typed;
    std::function<void(bool)> edited;
};

Keyboard& TheKeyboard() {
    static Keyboard keyboard;
    return keyboard;
}

// Encodes one code point as one to four bytes: the lead byte carries the length and top bits, each
// later byte six more bits. U+20AC, for example, takes the third branch and gives E2 82 AC. A code
// from 0x110000 up gives an empty string.
std::string Utf8(unsigned code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x110000) {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void plummet_page_hidden() {
    if (Hidden()) Hidden()();
}

// One character of the page's text box, by its code point.
extern "C" EMSCRIPTEN_KEEPALIVE void plummet_keyboard_typed(unsigned code) {
    if (TheKeyboard().typed) TheKeyboard().typed(Utf8(code));
}

extern "C" EMSCRIPTEN_KEEPALIVE void plummet_keyboard_edited(int enter) {
    if (TheKeyboard().edited) TheKeyboard().edited(enter != 0);
}

// The text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* plummet_state() {
    // Static because the page reads the bytes through the returned pointer after this function has
    // ended.
    static std::string text;
    text = State() ? State()() : "";
    return text.c_str();
}

bool InBrowser() {
    return true;
}

void RunFrames(std::function<bool()> frame) {
    // The loop keeps what the frames use: the stack below is given up.
    static std::function<bool()> kept;
    // The main loop takes a plain function pointer, so its lambda can capture nothing and reaches
    // the frame through this static.
    kept = std::move(frame);
    // 0: on the browser's animation frames; 1: never return.
    emscripten_set_main_loop(
        [] {
            const double start = emscripten_get_now();
            const bool more = kept();
            // What each frame cost, for the page's benchmark (web/page.js).
            EM_ASM({ Module.plummetFrameDone($0, $1); }, start, emscripten_get_now() - start);
            // The last frame is timed and reported too, before the loop is cancelled.
            if (!more) emscripten_cancel_main_loop();
        },
        0, 1);
}

void SyncSaves() {
    // Called without a test for the hook, so the page must have defined it by then.
    EM_ASM({ Module.plummetSyncSaves(); });
}

bool OtherTabHoldsSaves() {
    return EM_ASM_INT({ return Module.plummetOtherTab ? 1 : 0; }) != 0;
}

void OnPageHidden(std::function<void()> hidden) {
    Hidden() = std::move(hidden);
    // The callback is stored first, so it is in place as soon as the page can call the export.
    EM_ASM({ Module.plummetOnHidden(_plummet_page_hidden); });
}

bool CanVibrate() {
    return EM_ASM_INT({ return typeof navigator.vibrate == 'function' ? 1 : 0; }) != 0;
}

void Vibrate(int ms) {
    EM_ASM({ navigator.vibrate&& navigator.vibrate($0); }, ms);
}

bool IsFullscreen() {
    return EM_ASM_INT({ return document.fullscreenElement ? 1 : 0; }) != 0;
}

void SetFullscreen(bool on) {
    EM_ASM({ Module.plummetSetFullscreen($0); }, on ? 1 : 0);
}

void ShowKeyboard(bool on) {
    // A page that defines no keyboard hook is left alone.
    EM_ASM({ Module.plummetKeyboard&& Module.plummetKeyboard($0 != 0); }, on ? 1 : 0);
}

void OnKeyboard(std::function<void(std::string_view)> typed, std::function<void(bool enter)> edited) {
    TheKeyboard() = {std::move(typed), std::move(edited)};
    EM_ASM({ Module.plummetOnKeyboard(_plummet_keyboard_typed, _plummet_keyboard_edited); });
}

void ShareState(std::function<std::string()> state) {
    State() = std::move(state);
    EM_ASM({
        Module.plummetState = function() {
            // UTF8ToString copies the bytes into a JavaScript string, so a later call may
            // overwrite the buffer.
            return UTF8ToString(_plummet_state());
        };
    });
}

#else

bool InBrowser() {
    return false;
}

void RunFrames(std::function<bool()> frame) {
    // Unlike the browser's version, this one returns to its caller once a frame answers false.
    while (frame()) {
    }
}

void SyncSaves() {}

bool OtherTabHoldsSaves() {
    return false;
}

void OnPageHidden(std::function<void()>) {}

bool CanVibrate() {
    return false;
}

void Vibrate(int) {}

bool IsFullscreen() {
    return false;
}

void SetFullscreen(bool) {}

void ShowKeyboard(bool) {}

void OnKeyboard(std::function<void(std::string_view)>, std::function<void(bool)>) {}

void ShareState(std::function<std::string()>) {}

#endif

}  // namespace platform::web
