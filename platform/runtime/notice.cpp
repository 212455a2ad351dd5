#include "platform/runtime/notice.h"

#include "platform/render/render_target.h"
#include "platform/render/screen.h"
#include "platform/services/ad_overlay_layout.h"
#include "platform/services/services.h"

namespace platform {
namespace {

constexpr Color kStrip{0.1f, 0.1f, 0.12f, 0.85f};
constexpr Color kText{1, 1, 1, 1};

// The notice's strip in window points: a thin one along the bottom edge, below the menu's buttons and the
// ball's way down; where the ad service's banner shows along that edge, the banner's strip covered whole (the
// notice showing for its few seconds in its place), so neither text runs over the other and nothing of the
// game is hidden.
struct Strip {
    ScreenRect points;
    Color color;
};

Strip StripIn(Vec2 window, float thin, bool withAdvert) {
    const BannerState& banner = Services::Local().ads.Banner();
    if (withAdvert && banner.visible && banner.position == BannerPosition::BottomCenter)
        return {LayOutBanner(window, banner.position), {kStrip.r, kStrip.g, kStrip.b, 1}};
    return {{0, window.y - thin, window.x, thin}, kStrip};
}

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

void Notice::Draw(RenderTarget& target, bool withAdvert) const {
    if (text_.empty()) return;
    const float scale = target.PixelScale();
    const Vec2 window = Screen::WindowSize();
    const float thin = window.y / 24.0f;
    const auto [points, color] = StripIn(window, thin, withAdvert);
    const ScreenRect strip{points.x * scale, points.y * scale, points.width * scale, points.height * scale};
    target.FillRect(strip, color);
    TextStyle style;
    style.pixelSize = thin * scale * 0.45f;
    target.DrawText(text_, style, kText, strip);
}

}  // namespace platform
