/*
 * Lays out the pause screen as a root over the whole canvas, which carries the PauseScreen
 * component, and a panel inside it for everything visible. The card's size is worked out first
 * from the number of buttons, then a running height places the buttons downwards. The menu pointer
 * is handed to the component and also decides whether there is a sound row.
 */
#include "content/ui/pause_screen.h"

#include "content/ui/ui_kit.h"
#include "game/frontend/menu.h"
#include "game/frontend/pause_screen.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace content {
namespace {

using platform::Color;
using platform::Object;

constexpr Color kDim = Color::Bytes(10, 16, 40, 170);
constexpr Color kCardColor = Color::Bytes(26, 36, 66, 230);
constexpr platform::Vec2 kButtonSize{620, 130};

}  // namespace

void BuildPauseScreen(platform::Scene& scene, Object& canvas, Menu* menu) {
    Object& root = ui::FullRect(scene, "PauseScreen", canvas);
    auto& screen = root.AddComponent<PauseScreen>();
    screen.menu = menu;

    Object& panel = ui::FullRect(scene, "Panel", root);
    // Takes every press, so nothing under it answers while paused.
    panel.AddComponent<platform::Image>(platform::Sprite(), kDim);
    // A scene without the menu has no sound switch: the card closes up around the other two.
    const float rows = menu ? 3 : 2;
    const float top = 120, step = 160;
    // The lower edge lies 110 units under the last button's middle, 45 under its edge. With a menu
    // that is 120 - 2 * 160 - 110 = -310, a card 690 high centred at 35; without one, -150, 530
    // high, centred at 115.
    const float cardTop = 380, cardBottom = top - (rows - 1) * step - 110;
    ui::Picture(scene, "Card", panel, {0, (cardTop + cardBottom) * 0.5f}, {780, cardTop - cardBottom},
                "ui_card", kCardColor);
    ui::StyleTitle(ui::Text(scene, "Title", panel, {0, 290}, {700, 140}, "PAUSED", 100, true), 8);
    float y = top;
    ui::TextButton(scene, "ResumeButton", panel, {0, y}, kButtonSize, "Resume", Color::Bytes(70, 200, 120));
    if (menu) {
        y -= step;
        ui::TextButton(scene, "SoundButton", panel, {0, y}, kButtonSize, "Sound: On",
                       Color::Bytes(80, 120, 220));
    }
    // Without the sound row this is the first step down, so "Menu" lands at -40 instead of -200.
    y -= step;
    ui::TextButton(scene, "MenuButton", panel, {0, y}, kButtonSize, "Menu", Color::Bytes(235, 110, 70));
}

}  // namespace content
