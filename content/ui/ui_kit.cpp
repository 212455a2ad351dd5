/*
 * Wraps the creation of interface objects so that each screen states only names, places and sizes.
 * Rect is the base: Text and Picture add one component to it, Number narrows Text, and TextButton
 * combines an image, a button and a centred label. The functions return references to what they
 * made, so callers can adjust it afterwards.
 */
#include "content/ui/ui_kit.h"

#include "content/sound/sounds.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace content::ui {

using platform::Object;
using platform::Vec2;

void StyleTitle(platform::Label& label, float depth) {
    label.color = kAccent;
    label.shadowColor = kShadowInk;
    // Up is positive, so the depth is negated to drop the shadow below the text.
    label.shadowOffset = {0, -depth};
}

Object& Rect(platform::Scene& scene, const std::string& name, Object& parent, Vec2 position, Vec2 size) {
    Object& o = scene.CreateObject(name, &parent);
    // Both anchors and the pivot sit at the middle, so position is the offset between the parent's
    // middle and this object's middle.
    o.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    return o;
}

Object& FullRect(platform::Scene& scene, const std::string& name, Object& parent) {
    Object& o = scene.CreateObject(name, &parent);
    auto& rect = o.AddComponent<platform::RectTransform>();
    // With the anchors on the parent's opposite corners, the size delta is added to the parent's
    // size; zero keeps the two equal when the parent is resized.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return o;
}

platform::Label& Text(platform::Scene& scene, const std::string& name, Object& parent, Vec2 position,
                      Vec2 size, const std::string& text, float fontSize, bool bold) {
    auto& label =
        Rect(scene, name, parent, position, size).AddComponent<platform::Label>(text, fontSize, kInk);
    label.bold = bold;
    return label;
}

platform::Label& Number(platform::Scene& scene, const std::string& name, Object& parent, Vec2 position,
                        Vec2 size, float fontSize) {
    auto& label = Text(scene, name, parent, position, size, "0", fontSize, true);
    label.wrap = false;
    label.shrinkToFit = true;
    return label;
}

Object& Picture(platform::Scene& scene, const std::string& name, Object& parent, Vec2 position, Vec2 size,
                const char* sprite, platform::Color color) {
    Object& o = Rect(scene, name, parent, position, size);
    auto& image = o.AddComponent<platform::Image>(platform::Sprite(sprite), color);
    // Pictures ignore presses, so an icon laid over a button does not take the press meant for it.
    image.raycastTarget = false;
    return o;
}

platform::Button& AddButton(Object& o) {
    auto& button = o.AddComponent<platform::Button>();
    button.clickSound = sound::kClick;
    return button;
}

platform::Button& TextButton(platform::Scene& scene, const std::string& name, Object& parent, Vec2 position,
                             Vec2 size, const std::string& text, platform::Color color) {
    Object& o = Rect(scene, name, parent, position, size);
    o.AddComponent<platform::Image>(platform::Sprite("ui_button"), color);
    auto& button = AddButton(o);
    // The text scales with the button: one of 620 by 130 gets a label box 570.4 wide and a font
    // size of 46.8.
    Text(scene, "Label", o, {0, 0}, {size.x * 0.92f, size.y}, text, size.y * 0.36f, true);
    return button;
}

}  // namespace content::ui
