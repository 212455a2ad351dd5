/*
 * Makes the shop's slot templates from one shared base, a panel with the ball's picture, to which
 * each variant adds its own marks and caption. The locked and unlocked variants put their captions
 * inside a button that covers the slot, while the selected one has no button and holds its caption
 * directly. Child names matter, since other code finds the parts by them.
 */
#include "content/ui/skin_slots.h"

#include <string>

#include "content/ui/ui_kit.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace content {
namespace {

using platform::Color;
using platform::Object;

constexpr platform::Vec2 kSlotSize{400, 300};
constexpr float kCaptionY = -100;

Object& Slot(platform::Scene& scene, const char* name, Color panel) {
    Object& o = scene.CreateTemplate(name);
    o.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, kSlotSize,
                                                    {0, 0});
    o.AddComponent<platform::Image>(platform::Sprite("ui_panel"), panel);
    // The default ball is the picture every template starts with; the child's name "Sprite" is the
    // handle for replacing it.
    ui::Picture(scene, "Sprite", o, {0, 35}, {170, 170}, "ball_default");
    return o;
}

platform::Label& Caption(platform::Scene& scene, const char* name, Object& parent, platform::Vec2 at,
                         const std::string& text) {
    // ui::Text gives white text, which would be faint on these light panels, so the colour is
    // changed to the dark ink.
    auto& label = ui::Text(scene, name, parent, at, {260, 70}, text, 46, true);
    label.color = ui::kShadowInk;
    return label;
}

// The last child, so a press anywhere on the slot lands on it. Silent: a tap on a skin the stars do not reach
// does nothing at all, and a sound would say otherwise.
Object& WholeSlotButton(platform::Scene& scene, Object& slot) {
    Object& button = ui::Rect(scene, "Button", slot, {0, 0}, kSlotSize);
    button.AddComponent<platform::Button>();
    return button;
}

}  // namespace

SkinSlotTemplates MakeSkinSlotTemplates(platform::Scene& scene) {
    Object& locked = Slot(scene, "LockedSkinSlot", Color::Bytes(196, 204, 222, 235));
    ui::Picture(scene, "Lock", locked, {150, 100}, {70, 70}, "ui_lock");
    // The button has the slot's size and middle, so positions inside it read the same as positions
    // in the slot.
    Object& buy = WholeSlotButton(scene, locked);
    ui::Picture(scene, "Star", buy, {-50, kCaptionY}, {60, 60}, "ui_star");
    // Left-aligned in a box 260 wide centred at 110, the price starts at -20, just where the
    // star's picture ends, however many digits it has.
    Caption(scene, "StarCount", buy, {110, kCaptionY}, "0").horizontal = platform::HorizontalAlign::Left;

    Object& unlocked = Slot(scene, "UnlockedSkinSlot", Color{1, 1, 1, 0.95f});
    Caption(scene, "Label", WholeSlotButton(scene, unlocked), {0, kCaptionY}, "WEAR");

    Object& selected = Slot(scene, "SelectedSkinSlot", ui::kAccent);
    ui::Picture(scene, "Check", selected, {150, 100}, {70, 70}, "ui_check");
    Caption(scene, "Label", selected, {0, kCaptionY}, "WORN");
    return {&locked, &unlocked, &selected};
}

}  // namespace content
