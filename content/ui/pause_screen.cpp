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
    ui::Picture(scene, "Card", panel, {0, 20}, {780, 760}, "ui_card", kCardColor);
    ui::StyleTitle(ui::Text(scene, "Title", panel, {0, 290}, {700, 140}, "PAUSED", 100, true), 8);
    ui::TextButton(scene, "ResumeButton", panel, {0, 120}, kButtonSize, "Resume", Color::Bytes(70, 200, 120));
    auto& sound = ui::TextButton(scene, "SoundButton", panel, {0, -40}, kButtonSize, "Sound: On",
                                 Color::Bytes(80, 120, 220));
    if (!menu) sound.GetObject().SetActive(false);
    ui::TextButton(scene, "MenuButton", panel, {0, -200}, kButtonSize, "Menu", Color::Bytes(235, 110, 70));
}

}  // namespace content
