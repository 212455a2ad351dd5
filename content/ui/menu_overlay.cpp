#include "content/ui/menu_overlay.h"

#include "content/anim/hud_graphs.h"
#include "content/ui/ui_kit.h"
#include "game/frontend/menu.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace content {

using platform::Color;
using platform::Object;

Menu& BuildMenuOverlay(platform::Scene& scene, Object& canvas) {
    Object& menuObject = ui::FullRect(scene, "Menu", canvas);
    auto& title = ui::Text(scene, "Title", menuObject, {0, 20}, {1000, 200}, "PLUMMET", 150, true);
    title.color = ui::kAccent;
    ui::Text(scene, "Hint", menuObject, {0, -260}, {1000, 100}, "Drag sideways to start", 56, true);
    ui::Picture(scene, "Arrows", menuObject, {0, -380}, {220, 110}, "ui_arrow", Color{1, 1, 1, 0.8f});

    Object& loading = ui::Picture(scene, "LoadingAnimation", menuObject, {0, 80}, {120, 120}, "ui_gear");
    loading.AddComponent<platform::Animator>(SpinnerGraph());

    Object& tutorial = ui::Rect(scene, "Tutorial", menuObject, {0, -600}, {900, 200});
    ui::Text(scene, "Text", tutorial, {0, 0}, {900, 200}, "Buy your first skin in the shop!", 52, true);
    tutorial.SetActive(false);

    Object& settings = ui::Rect(scene, "Settings", menuObject, {420, -860}, {140, 140});
    Object& sound = ui::Rect(scene, "SoundButton", settings, {0, 0}, {130, 130});
    sound.AddComponent<platform::Image>(platform::Sprite("ui_circle"), Color{1, 1, 1, 0.35f});
    sound.AddComponent<platform::Button>();
    ui::Picture(scene, "Image", sound, {0, 0}, {90, 90}, "ui_sound_on");

    auto& menu = menuObject.AddComponent<Menu>();
    menu.soundEnabled = platform::Sprite("ui_sound_on");
    menu.soundDisabled = platform::Sprite("ui_sound_off");
    return menu;
}

}  // namespace content
