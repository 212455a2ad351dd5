// The window's events, read once per frame before the frame's input: the mouse (touch 0) and fingers (touch 1
// and up) go to Input as presses, moves and releases in window points; typed text and the editing keys too.
// SDL may report one press both as a mouse and as a finger event (SDL_HINT_MOUSE_TOUCH_EVENTS and its
// opposite): each press is taken once, from its own device. Text input is turned on while a field wants it.
#pragma once

namespace platform {

struct WindowEvents {
    bool quit = false;     // the window was closed
    bool resized = false;  // its size (or pixel density) changed
};

// Reads every pending event; needs SDL's video subsystem (a window) to be up.
WindowEvents PumpWindowEvents();

}  // namespace platform
