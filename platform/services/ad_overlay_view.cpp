/*
 * Draws the local ad service's banner and full-screen card from their current state, changing
 * nothing in the service. Rectangles come from the layout functions in window points and are
 * scaled to the target's pixels before drawing, so the skip button is painted where touches are
 * tested for it.
 */
#include "platform/services/ad_overlay_view.h"

#include <cmath>
#include <string>

#include "platform/render/render_target.h"
#include "platform/render/screen.h"
#include "platform/services/ad_overlay_layout.h"
#include "platform/services/local_ad_service.h"

namespace platform {
namespace {

constexpr Color kBackdrop{0.04f, 0.04f, 0.07f, 0.94f};
constexpr Color kCard{0.95f, 0.95f, 0.97f, 1};
constexpr Color kCardText{0.1f, 0.1f, 0.14f, 1};
constexpr Color kSkip{0.55f, 0.55f, 0.6f, 1};
constexpr Color kSkipPressed{0.35f, 0.35f, 0.4f, 1};
constexpr Color kBanner{0.16f, 0.18f, 0.24f, 1};
constexpr Color kLightText{1, 1, 1, 1};

ScreenRect ToPixels(const ScreenRect& r, float scale) {
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

// One band of a box, from fraction top to fraction bottom of its height.
ScreenRect Band(const ScreenRect& box, float top, float bottom) {
    return {box.x, box.y + box.height * top, box.width, box.height * (bottom - top)};
}

TextStyle Style(float pixelSize, bool bold) {
    TextStyle style;
    style.pixelSize = pixelSize;
    style.bold = bold;
    return style;
}

void DrawBanner(const BannerState& banner, RenderTarget& target, float scale) {
    // The strip is scaled first, so the text size taken from its height is already in pixels.
    const ScreenRect strip = ToPixels(LayOutBanner(Screen::WindowSize(), banner.position), scale);
    target.FillRect(strip, kBanner);
    target.DrawText("Advertisement", Style(strip.height * 0.4f, true), kLightText, strip);
}

void DrawCard(const AdOverlayState& overlay, RenderTarget& target, float scale) {
    const AdOverlayLayout layout = LayOutAdOverlay();
    const ScreenRect card = ToPixels(layout.card, scale);
    const ScreenRect skip = ToPixels(layout.skipButton, scale);
    // Text follows the card's height: a card 400 pixels high gets 36-pixel lines and a title of
    // about 50, inside bands 100 pixels high or more.
    const float text = card.height * 0.09f;
    // Later fills cover earlier ones, so the backdrop must come first, then the card, then its
    // text.
    target.FillRect(ToPixels(layout.screen, scale), kBackdrop);
    target.FillRect(card, kCard);
    target.DrawText("ADVERT", Style(text * 1.4f, true), kCardText, Band(card, 0.05f, 0.35f));
    // Words for the player: the placement's name is the game's own.
    target.DrawText("Watch to the end", Style(text, false), kCardText, Band(card, 0.35f, 0.6f));
    // Rounded up, so 2.1 seconds left reads as 3 and the text does not reach 0 while time remains.
    const int seconds = static_cast<int>(std::ceil(overlay.secondsLeft));
    target.DrawText("Reward in " + std::to_string(seconds) + " s", Style(text, true), kCardText,
                    Band(card, 0.65f, 0.95f));
    target.FillRect(skip, overlay.skipPressed ? kSkipPressed : kSkip);
    target.DrawText("Skip", Style(skip.height * 0.5f, true), kLightText, skip);
}

}  // namespace

void DrawAdOverlay(const LocalAdService& ads, RenderTarget& target) {
    const float scale = target.PixelScale();
    // The banner goes first so that the card's backdrop, which spans the whole window, dims it
    // along with the game.
    if (ads.Banner().visible) DrawBanner(ads.Banner(), target, scale);
    if (ads.Overlay().showing) DrawCard(ads.Overlay(), target, scale);
}

}  // namespace platform
