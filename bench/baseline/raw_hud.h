// The HUD of the hand-written game, kept up to date each frame as the game keeps its own, and, like the
// game's in these benchmarks, never drawn: the score and its text as the ball falls past the level's steps
// (a "+N" popup for each scoring step, praise for a run of steps, "PERFECT" for the whole level in one fall),
// the progress bar's fill, and each popup's life: it pops, rises and shrinks away over its time, lifted by
// the newer ones of its kind and gone at once when more than its stack holds came after it.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Object;
}  // namespace platform

namespace bench {

// A popup template's numbers, read once.
struct RawPopupLook {
    float line = 80;  // canvas units it lifts an older popup of its kind
    int maxShown = 3;
    float glideSeconds = 0.04f;
    float seconds = 0.9f;                              // its life
    std::vector<std::pair<float, float>> scale, rise;  // (seconds, value) keys of its pop and its rise
};

struct RawPopup {
    const RawPopupLook* look = nullptr;
    std::string text;
    bool bold = false, italic = false, red = false;
    float age = 0, lift = 0;
    float y = 0, scale = 1;  // where and how large it would be drawn
};

class RawHud {
public:
    // The scene's HUD and the ball's scoring as they stand when play starts.
    void Copy(const platform::Object& ball);
    // A fixed step of the ball at its height and vertical speed: the steps it passed score.
    void Step(float ballY, float ballVy);
    // A frame: the bar follows the ball's lowest point; the popups live.
    void Frame(float ballY, float dt);

private:
    void Show(const RawPopupLook& look, std::string text);
    void LivePopups(float dt);

    std::int32_t level_ = 1, levelSteps_ = 0;
    float stepSize_ = 1, finishTop_ = 0, ballHalfHeight_ = 0;
    std::int32_t score_ = 0, lastStopStep_ = 0, lastScoredStep_ = 0;
    std::string scoreText_;
    float fill_ = 0;
    RawPopupLook scoreLook_, praiseLook_;
    std::vector<RawPopup> popups_;  // oldest first
    std::minstd_rand random_{5};
};

}  // namespace bench
