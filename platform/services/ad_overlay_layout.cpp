/*
 * Computes the advert rectangles as fractions of the window and lets a showing card take the
 * frame's touches, using the same layout for hit tests as for placement.
 */
#include "platform/services/ad_overlay_layout.h"

namespace platform {

AdOverlayLayout LayOutAdOverlay(Vec2 windowSize) {
    const float w = windowSize.x;
    const float h = windowSize.y;
    // In a 540 by 960 window the card starts at (54, 288) and measures 432 by 384.
    return AdOverlayLayout{
        {0, 0, w, h},
        {0.1f * w, 0.3f * h, 0.8f * w, 0.4f * h},
        {0.68f * w, 0.03f * h, 0.28f * w, 0.06f * h},
    };
}

ScreenRect LayOutBanner(Vec2 windowSize, BannerPosition position) {
    // The height of a phone banner (50 of 800 points), at any window size.
    const float height = windowSize.y / 16.0f;
    // At 960 points high the strip is 60, so the bottom one starts at 900.
    const float top = position == BannerPosition::TopCenter ? 0 : windowSize.y - height;
    return {0, top, windowSize.x, height};
}

bool RouteAdOverlayTouches(LocalAdService& ads, const std::vector<Touch>& touches, Vec2 windowSize) {
    if (!ads.Overlay().showing) return false;
    const ScreenRect skip = LayOutAdOverlay(windowSize).skipButton;
    for (const Touch& touch : touches)
        if (touch.phase == TouchPhase::Ended && skip.Contains(touch.position)) ads.PressSkip();
    // True even when no touch hit the button.
    return true;
}

void RouteAdOverlayTouches(LocalAdService& ads, Input& input, Vec2 windowSize) {
    if (RouteAdOverlayTouches(ads, input.Touches(), windowSize)) input.ClearTouches();
}

}  // namespace platform
