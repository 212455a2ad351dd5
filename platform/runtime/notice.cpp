#include "platform/runtime/notice.h"

#include "platform/render/render_target.h"
#include "platform/render/screen.h"

namespace platform {
namespace {

constexpr Color kStrip{0.1f, 0.1f, 0.12f, 0.85f};
constexpr Color kText{1, 1, 1, 1};

}  // namespace

void Notice::Show(std::string text) {
    text_ = std::move(text);
    secondsLeft_ = kSeconds;
}

void Notice::Update(float dt) {
    if (text_.empty()) return;
    secondsLeft_ -= dt;
    if (secondsLeft_ <= 0) text_.clear();
}

void Notice::Draw(RenderTarget& target) const {
    if (text_.empty()) return;
    const float scale = target.PixelScale();
    const Vec2 window = Screen::WindowSize();
    // A thin strip along the bottom edge, below the menu's buttons and the ball's way down.
    const float height = window.y / 24.0f;
    const ScreenRect strip{0, (window.y - height) * scale, window.x * scale, height * scale};
    target.FillRect(strip, kStrip);
    TextStyle style;
    style.pixelSize = strip.height * 0.45f;
    target.DrawText(text_, style, kText, strip);
}

}  // namespace platform
