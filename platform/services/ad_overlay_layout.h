// Where the advert card, its skip button and the banner sit in the window, and how the card takes the frame's
// touches. Rectangles are window coordinates, y down, the coordinates touches arrive in. The card's backdrop
// and the banner use the whole window, bars included, as on a phone; the card and its skip button keep to the
// picture area's width, as the game's own panels do, so a wide window does not stretch them. Drawing them is
// ad_overlay_view.h's job; this part has no drawing in it, so it is tested headless.
#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/services/local_ad_service.h"

namespace platform {

struct AdOverlayLayout {
    ScreenRect screen;      // the whole window: the card covers the game
    ScreenRect card;        // the advert's panel, centred on the picture area
    ScreenRect skipButton;  // top right of the picture area
};

// picture: the letterboxed picture area (Screen::Viewport). Heights follow the window's, so on a phone the
// skip button sits in the screen's corner.
[[nodiscard]] AdOverlayLayout LayOutAdOverlay(Vec2 windowSize, const ScreenRect& picture);
// The same in the window as it is now.
[[nodiscard]] AdOverlayLayout LayOutAdOverlay();
// The banner strip: the window's full width along its top or bottom edge.
[[nodiscard]] ScreenRect LayOutBanner(Vec2 windowSize, BannerPosition position);

// While the card shows, a touch that ends on the skip button (where the layout puts it) presses it. True
// while the card shows: then the frame's touches belong to the card and the game must not see them.
bool RouteAdOverlayTouches(LocalAdService& ads, const std::vector<Touch>& touches,
                           const AdOverlayLayout& layout);
// The same on this frame's input, which is emptied while the card shows, in the window as it is now. Right
// after Input::BeginFrame.
void RouteAdOverlayTouches(LocalAdService& ads, Input& input);

}  // namespace platform
