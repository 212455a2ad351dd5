// Notice: one short line for the player at the foot of the screen for a few seconds, drawn over everything,
// for what the player must know and cannot see in the game (progress that could not be saved). A newer
// notice replaces the one showing.
#pragma once

#include <string>

namespace platform {

class RenderTarget;

class Notice {
public:
    static constexpr float kSeconds = 5.0f;  // how long a notice shows

    void Show(std::string text);
    // Counts the notice's time down by dt seconds.
    void Update(float dt);
    // The text showing now, or "".
    [[nodiscard]] const std::string& Text() const { return text_; }
    // Draws the showing notice, if any, in the target's drawable pixels: along the bottom edge, or on top of
    // the ad service's banner strip when that shows there too (withAdvert false: no advert is drawn).
    void Draw(RenderTarget& target, bool withAdvert) const;

private:
    std::string text_;
    float secondsLeft_ = 0;
};

}  // namespace platform
