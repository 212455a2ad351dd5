// Camera: the orthographic camera that looks at the world. Its object gives the position (x, y; z is ignored)
// and the roll (the object's rotation); orthographicSize is half the view height in world units and the
// aspect (width / height) is the screen's design aspect, so the half width is size × aspect. Screen points
// are window coordinates (y down) inside the letterboxed picture area; world points are at depth 0. The main
// camera of a scene is the enabled camera tagged "MainCamera", else the first enabled camera.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/screen.h"

namespace platform {

class Scene;

class Camera : public ComponentOf<Camera> {
public:
    float orthographicSize = 5;                        // half the view height, world units
    Color backgroundColor = Color::Bytes(40, 44, 60);  // fills the view before anything is drawn
    // World units added to the position for drawing only: a shake of the picture that leaves the camera, and
    // everything that reads its position, where the game put it.
    Vec2 drawOffset;

    [[nodiscard]] const char* TypeName() const override { return "Camera"; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The scene's main camera, or nullptr when it has none.
    [[nodiscard]] static Camera* Main(const Scene& scene);

    // Width / height of the view.
    [[nodiscard]] float Aspect() const;
    // Half the view width in world units: orthographicSize × Aspect().
    [[nodiscard]] float HalfWidth() const { return orthographicSize * Aspect(); }
    // The view's size in window points (the letterboxed picture area).
    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;
    // World units per window point.
    [[nodiscard]] float UnitsPerPixel() const;
    // A window point → the world point under it at depth 0.
    [[nodiscard]] Vec3 ScreenToWorld(Vec2 screen) const;
    // A world point → the window point it is drawn at.
    [[nodiscard]] Vec2 WorldToScreen(Vec3 world) const;
    // The world box the view covers when it has no roll.
    [[nodiscard]] Bounds ViewBounds() const;

private:
    void Unregister();
};

}  // namespace platform
