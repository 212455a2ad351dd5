/*
 * Finds an object's centre in window points, through its canvas or the main camera, and enters
 * text into an object's field. Both functions report a missing component through their return
 * value.
 */
#include "platform/ui/ui_query.h"

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"

namespace platform {

std::optional<Vec2> ScreenCenterOf(const Object& object) {
    if (!object.ActiveInHierarchy() || object.IsDestroying()) return std::nullopt;
    const auto* rect = object.GetComponent<RectTransform>();
    const auto* canvas = object.GetComponentInParent<Canvas>();
    // The canvas route comes first, so an object with a rectangle under a canvas is never placed
    // by its sprite.
    if (rect && canvas) return canvas->WorldToScreen(rect->WorldCenter());
    const auto* sprite = object.GetComponent<SpriteRenderer>();
    const Camera* camera = Camera::Main(object.GetScene());
    if (sprite && camera) return camera->WorldToScreen(sprite->Bounds().Center());
    return std::nullopt;
}

bool SetFieldText(Object& object, std::string_view text) {
    auto* field = object.GetComponent<InputField>();
    if (!field) return false;
    field->EnterText(text);
    return true;
}

}  // namespace platform
