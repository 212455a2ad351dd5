// HorizontalScrolling: the moving brick. Its kinematic body slides sideways at scrollSpeed (the sign gives
// the first direction) and turns at the sides of the main camera's view: at every fixed step, a brick whose
// right edge has reached the view's right side is sent left, otherwise one whose left edge has reached the
// left side is sent right (so a brick wider than the view goes left). Edges are the sprite's drawn width
// about the object's position; the vertical velocity is always 0.
#pragma once

#include "platform/core/component.h"

namespace platform {
class Rigidbody;
class SpriteRenderer;
}  // namespace platform

class HorizontalScrolling : public platform::ComponentOf<HorizontalScrolling> {
public:
    float scrollSpeed = 2;                    // world units per second; positive starts to the right
    platform::SpriteRenderer* spr = nullptr;  // the brick's own, taken at creation
    platform::Rigidbody* rg_body = nullptr;   // the brick's own, taken at creation

    [[nodiscard]] const char* TypeName() const override { return "HorizontalScrolling"; }
    void OnCreate() override;
    void OnFixedUpdate() override;
};
