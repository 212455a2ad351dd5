// HorizontalScrolling: the moving brick. Its kinematic body slides sideways at scrollSpeed (the sign gives
// the first direction) and turns at the sides of the main camera's view: at every fixed step, a brick whose
// right edge has reached the view's right side is sent left, otherwise one whose left edge has reached the
// left side is sent right (so a brick wider than the view goes left). Edges are the sprite's drawn width
// about the object's position; the vertical velocity is always 0.
#pragma once

#include <optional>
#include <span>

#include "platform/core/component.h"

namespace platform {
class Rigidbody;
class SpriteRenderer;
}  // namespace platform

// The sides of the main camera's view at one fixed step, in world units.
struct ViewSides {
    float left = 0;
    float right = 0;
};

class HorizontalScrolling : public platform::ComponentOf<HorizontalScrolling> {
public:
    float scrollSpeed = 2;                    // world units per second; positive starts to the right
    platform::SpriteRenderer* spr = nullptr;  // the brick's own, taken at creation
    platform::Rigidbody* rg_body = nullptr;   // the brick's own, taken at creation

    [[nodiscard]] const char* TypeName() const override { return "HorizontalScrolling"; }
    void OnCreate() override;
    void OnFixedUpdate() override;

    // The velocity a brick at x, halfWidth either side, is sent off with at a step with the view's sides
    // there; nothing when it is between them.
    [[nodiscard]] std::optional<float> Turn(float x, float halfWidth, ViewSides sides) const;
    // Brings a brick that was out of play up to where its fixed steps would have taken it, one per entry
    // of the view's sides then, dt seconds each: its turns and its slide as the physics step moves it.
    void CatchUp(std::span<const ViewSides> steps, float dt);
};
