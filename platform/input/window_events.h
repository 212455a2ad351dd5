// The window's events, read once per frame before the frame's input: the mouse (touch 0) and fingers (touch 1
// and up) go to Input as presses, moves and releases in window points; typed text and the editing keys too.
// SDL may report one press both as a mouse and as a finger event (SDL_HINT_MOUSE_TOUCH_EVENTS and its
// opposite): each press is taken once, from its own device. Text input is turned on while a field wants it.
// The keys and game pads the game reads go to Input as keys and the stick (SDL's game controller database
// names the pads' buttons); while a field takes text, letters and space are left to the typing. Focus lost,
// minimised and the app sent to the background make the window away; F11 and Alt+Enter ask for fullscreen.
#pragma once

#include <string>

namespace platform {

struct WindowEvents {
    bool quit = false;              // the window was closed
    bool resized = false;           // its size (or pixel density) changed
    bool toggleFullscreen = false;  // F11 or Alt+Enter
};

// Turns game pads on (each is opened as it is plugged in, those already there too) with SDL's game
// controller database, plus the mappings of mappingsFile when that file exists; false when SDL has no game
// controller support here.
bool OpenGamePads(const std::string& mappingsFile);

// Reads every pending event; needs SDL's video subsystem (a window) to be up.
WindowEvents PumpWindowEvents();

}  // namespace platform
