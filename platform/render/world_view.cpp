/*
 * Captures the camera and viewport as plain numbers, then maps world points to drawable pixels
 * with them.
 */
#include "platform/render/world_view.h"

#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace platform {

WorldView WorldView::Of(const Camera& camera, float pixelScale) {
    const ScreenRect v = Screen::Viewport();
    WorldView view;
    view.cameraPosition = camera.GetObject().Position().XY() + camera.drawOffset;
    view.cameraRoll = camera.GetObject().Rotation();
    view.viewport = {v.x * pixelScale, v.y * pixelScale, v.width * pixelScale, v.height * pixelScale};
    // orthographicSize is half the view's height: 960 pixels at size 5 give 96 pixels per unit.
    view.unitPixels = view.viewport.height / (2 * camera.orthographicSize);
    return view;
}

Vec2 WorldView::ToPixels(Vec2 world) const {
    Vec2 local = world - cameraPosition;
    if (cameraRoll != 0) local = Rotate(local, -cameraRoll);
    const Vec2 c = viewport.Center();
    // Pixel y runs down while world y runs up, hence the minus.
    return {c.x + local.x * unitPixels, c.y - local.y * unitPixels};
}

}  // namespace platform
