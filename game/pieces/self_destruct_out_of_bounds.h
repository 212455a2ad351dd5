// SelfDestructOutOfBounds: removes its object once the object has left the main camera's view on a chosen
// axis and side. The object's size is its sprite's drawn size times its own scale; rectangles that only touch
// the view count as outside it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/sprite_renderer.h"

class SelfDestructOutOfBounds : public platform::ComponentOf<SelfDestructOutOfBounds> {
public:
    enum class Axis { Both = 0, X = 1, Y = 2 };
    enum class Bounds { Either = 0, GreatherThan = 1, LessThan = 2 };

    Axis axis = Axis::Both;                       // which axis the test looks at
    Bounds bounds = Bounds::Either;               // on which side of the view the object must be
    platform::Ref<platform::SpriteRenderer> spr;  // the object's own, taken at creation

    // A rectangle by its lower-left corner and size, world units.
    struct Rect {
        float x = 0;
        float y = 0;
        float w = 0;
        float h = 0;
    };
    // Whether an object at rect should go, given the view rect.
    [[nodiscard]] static bool IsOut(const Rect& object, const Rect& view, Axis axis, Bounds bounds);

    [[nodiscard]] const char* TypeName() const override { return "SelfDestructOutOfBounds"; }
    void OnCreate() override;
    void OnUpdate() override;

private:
    [[nodiscard]] Rect ObjectRect() const;
};
