// Canvas: the root of a scene's user interface, drawn above the world. Its object's space is canvas space:
// the reference resolution 1080 units wide (1920 high for the portrait design aspect) scaled to fill the
// picture area, origin at the centre, y up. Keep the canvas object at the world origin, unrotated and
// unscaled; the UI objects under it are laid out with RectTransforms and drawn depth first in child order
// (later children on top), and pointer input goes to them top-down. A press on a button is still a touch the
// game sees.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class Canvas : public ComponentOf<Canvas> {
public:
    static constexpr float kReferenceWidth = 1080;

    int sortingOrder = 0;  // canvases with higher orders draw on top and take input first

    [[nodiscard]] const char* TypeName() const override { return "Canvas"; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Hands this frame's touches and typing to the UI (once per frame for all canvases of the scene).
    void OnUpdate() override;

    // The canvas's size in canvas units.
    [[nodiscard]] static Vec2 Size();
    // Window points per canvas unit.
    [[nodiscard]] static float Scale();
    // A world (canvas-space) point → window point, and back.
    [[nodiscard]] Vec2 WorldToScreen(Vec2 world) const;
    [[nodiscard]] Vec2 ScreenToWorld(Vec2 screen) const;

private:
    void Unregister();
};

}  // namespace platform
