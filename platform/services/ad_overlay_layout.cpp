/*
 * Computes the advert rectangles as fractions of the window and picture, and hands finished
 * touches to the ad service while the card shows.
 */
#include "platform/services/ad_overlay_layout.h"

namespace platform {

AdOverlayLayout LayOutAdOverlay(Vec2 windowSize, const ScreenRect& picture) {
    const float x = picture.x;
    const float w = picture.width;
    const float h = windowSize.y;
    return AdOverlayLayout{
        {0, 0, windowSize.x, h},
        {x + 0.1f * w, 0.3f * h, 0.8f * w, 0.4f * h},
        {x + 0.68f * w, 0.03f * h, 0.28f * w, 0.06f * h},
    };
}

AdOverlayLayout LayOutAdOverlay() {
    return LayOutAdOverlay(Screen::WindowSize(), Screen::Viewport());
}

ScreenRect LayOutBanner(Vec2 windowSize, BannerPosition position) {
    // The height of a phone banner (50 of 800 points), at any window size.
    const float height = windowSize.y / 16.0f;
    // With y down, a window 800 high gives a strip 50 high, its top at 0 or at 750.
    const float top = position == BannerPosition::TopCenter ? 0 : windowSize.y - height;
    return {0, top, windowSize.x, height};
}

bool RouteAdOverlayTouches(LocalAdService& ads, const std::vector<Touch>& touches,
                           const AdOverlayLayout& layout) {
    if (!ads.Overlay().showing) return false;
    for (const Touch& touch : touches)
        if (touch.phase == TouchPhase::Ended && layout.skipButton.Contains(touch.position)) ads.PressSkip();
    // Whether the card showed was read before the loop, so the frame's touches stay the card's
    // whatever PressSkip changes.
    return true;
}

void RouteAdOverlayTouches(LocalAdService& ads, Input& input) {
    // The touches are emptied only after routing has read them.
    if (RouteAdOverlayTouches(ads, input.Touches(), LayOutAdOverlay())) input.ClearTouches();
}

}  // namespace platform
