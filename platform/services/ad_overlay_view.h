// The look of the embedded ad service: the banner strip and the advert card with its title, countdown and
// skip button. Drawn over the finished picture of the frame, after the scene and its canvas, so nothing of
// the game covers them. Where things sit comes from ad_overlay_layout.h (window coordinates of the Screen);
// this only paints, in the target's drawable pixels.
#pragma once

namespace platform {

class LocalAdService;
class RenderTarget;

// Draws whatever of the ad service is visible now: nothing when no banner and no card show.
void DrawAdOverlay(const LocalAdService& ads, RenderTarget& target);

}  // namespace platform
