// WebPage: the web page around the game, when it runs in a browser (the web build); elsewhere every call
// does nothing and every question answers no. The page side lives in web/page.js: it mounts the data folder
// on IndexedDB before the game starts and takes the page's save lock (one saving tab at a time).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform::web {

// True in the web build.
[[nodiscard]] bool InBrowser();
// Hands the frame loop to the browser: frame runs once per animation frame until it returns false. Does not
// return in a browser: what frame uses must live on the heap. Elsewhere it loops until frame returns false.
void RunFrames(std::function<bool()> frame);
// Copies the data folder to IndexedDB now (in the background); called after every save.
void SyncSaves();
// True when another tab of the game holds the saves: this one plays without saving.
[[nodiscard]] bool OtherTabHoldsSaves();
// Called when the page is hidden or left (visibilitychange, pagehide): the last chance to save.
void OnPageHidden(std::function<void()> hidden);
// True where the browser can vibrate the device (the Vibration API).
[[nodiscard]] bool CanVibrate();
// Vibrates the device for ms milliseconds, where it can.
void Vibrate(int ms);
// Whether the page fills the screen, and asks the browser for it or back (the Fullscreen API; it grants
// it only during a touch or a key).
[[nodiscard]] bool IsFullscreen();
void SetFullscreen(bool on);
// A phone shows its keyboard only for a text box of the page: while on, a hidden one has the focus and what
// is typed in it goes to typed (UTF-8 text) and edited (a backspace, or Enter when enter is true).
void ShowKeyboard(bool on);
void OnKeyboard(std::function<void(std::string_view)> typed, std::function<void(bool enter)> edited);
// Lets the page read the game's state dump as JSON text (Module.plummetState()), for its tests.
void ShareState(std::function<std::string()> state);

}  // namespace platform::web
