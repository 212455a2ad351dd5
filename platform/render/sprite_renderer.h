// SpriteRenderer: draws a sprite at its object's world position, rotation and scale, centred on the object,
// tinted by a colour (alpha included). Higher sorting orders draw later, on top. Bounds() is the world box of
// the drawn quad, valid without any display (the game measures with it).
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite.h"

namespace platform {

class SpriteRenderer : public ComponentOf<SpriteRenderer>, public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite s, Color c = {}, int order = 0)
        : sprite(s), color(c), sortingOrder(order) {}

    Sprite sprite;
    Color color;           // multiplies the sprite; white by default
    int sortingOrder = 0;  // higher draws on top
    bool flipX = false;    // mirrors the picture, not the bounds
    bool flipY = false;

    [[nodiscard]] const char* TypeName() const override { return "SpriteRenderer"; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // "sprite" (its name) and "color" ([r, g, b, a] in 0..1); the first sprite renderer of an object speaks
    // for it.
    void DumpFields(nlohmann::json& out) const override;

    // The world-space box around the sprite's quad as transformed by its object (a point without a sprite).
    [[nodiscard]] platform::Bounds Bounds() const;

    [[nodiscard]] int SortingOrder() const override { return sortingOrder; }
    [[nodiscard]] const Object& DrawnObject() const override { return GetObject(); }
    void Draw(const WorldView& view, RenderTarget& target) const override;

private:
    void Unregister();
};

}  // namespace platform
