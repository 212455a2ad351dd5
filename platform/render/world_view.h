// WorldView: how the main camera maps the world onto a render target's drawable pixels, worked out once per
// frame for every drawable.
#pragma once

#include "platform/core/math.h"
#include "platform/render/screen.h"

namespace platform {

class Camera;

struct WorldView {
    Vec2 cameraPosition;   // world units
    float cameraRoll = 0;  // degrees, counter-clockwise
    float unitPixels = 1;  // drawable pixels per world unit
    ScreenRect viewport;   // drawable pixels

    // The camera's view of a target whose drawable pixels are pixelScale × window points.
    static WorldView Of(const Camera& camera, float pixelScale);
    // A world point → drawable pixels.
    [[nodiscard]] Vec2 ToPixels(Vec2 world) const;
    // A world rotation (counter-clockwise degrees) → the clockwise screen angle SDL draws with.
    [[nodiscard]] float ScreenAngle(float worldDegrees) const { return cameraRoll - worldDegrees; }
};

}  // namespace platform
