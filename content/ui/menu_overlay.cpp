#include "content/ui/menu_overlay.h"

#include <vector>

#include "content/anim/hud_graphs.h"
#include "content/ui/ui_kit.h"
#include "game/frontend/comfort_panel.h"
#include "game/frontend/fullscreen_switch.h"
#include "game/frontend/hud_text.h"
#include "game/frontend/menu.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/core/web_page.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace content {
namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;

// The bottom row of the menu sits above the banner strip (the lowest 120 canvas units) and below the hint.
constexpr float kRowY = -740;
constexpr float kSideX = 420;
constexpr Vec2 kRoundButton{140, 140};
constexpr float kSwipeReach = 105;  // canvas units either side of the hint's middle

// A soft dark shadow under white text, which keeps it clear on the pale sky.
void ShadeOnSky(platform::Label& label) {
    label.shadowColor = platform::Color{ui::kShadowInk.r, ui::kShadowInk.g, ui::kShadowInk.b, 0.5f};
    label.shadowOffset = {0, -5};
}

// A round button with an icon on it; the icon is the child "Image".
Object& IconButton(platform::Scene& scene, const char* name, Object& parent, Vec2 position, const char* icon,
                   Vec2 iconSize = {90, 90}) {
    Object& o = ui::Rect(scene, name, parent, position, kRoundButton);
    o.AddComponent<platform::Image>(platform::Sprite("ui_circle"), Color{1, 1, 1, 0.85f});
    ui::AddButton(o);
    ui::Picture(scene, "Image", o, {0, 0}, iconSize, icon);
    return o;
}

// The panel above the settings button: the comfort switches, then the sound switch and the credits. It fills
// the corner between the hint above and the gear below.
void BuildSettings(platform::Scene& scene, Object& menu) {
    Object& settings = ui::Rect(scene, "Settings", menu, {-349, -490}, {372, 360});
    settings.AddComponent<platform::Image>(platform::Sprite("ui_panel"), Color{1, 1, 1, 0.6f});
    // In a browser the fullscreen switch joins the comfort switches in their room.
    std::vector<const char*> names = {"VibrationButton", "ReducedMotionButton", "LargeTextButton"};
    if (platform::web::InBrowser()) names.push_back("FullscreenButton");
    const float pitch = 252.0f / static_cast<float>(names.size());
    float y = 180 - pitch / 2;
    for (const char* name : names) {
        constexpr float kWidth = 356;
        auto& button = ui::TextButton(scene, name, settings, {0, y}, {kWidth, pitch - 8}, "",
                                      Color::Bytes(80, 120, 220));
        if (auto* label = button.GetObject().GetComponentInChildren<platform::Label>()) {
            // The size at which the longest switch ("Less motion: Off") fits with room at the button's round
            // ends, large text included, so every switch reads at one size and a press changes the word, not
            // the size of the text.
            label->fontSize = 26;
            label->wrap = false;
            label->shrinkToFit = true;
            label->GetObject().GetComponent<platform::RectTransform>()->SetSize({kWidth * 0.9f, pitch - 8});
            label->GetObject().AddComponent<HudText>();
        }
        y -= pitch;
    }
    if (Object* fullscreen = settings.Child("FullscreenButton")) fullscreen->AddComponent<FullscreenSwitch>();
    constexpr Vec2 kSmallRound{98, 98};
    Object& sound = ui::Rect(scene, "SoundButton", settings, {-62, -126}, kSmallRound);
    Object& credits = ui::Rect(scene, "AttributionButton", settings, {62, -126}, kSmallRound);
    for (Object* o : {&sound, &credits}) {
        o->AddComponent<platform::Image>(platform::Sprite("ui_circle"), Color{1, 1, 1, 0.85f});
        ui::AddButton(*o);
    }
    ui::Picture(scene, "Image", sound, {0, 0}, {64, 64}, "ui_sound_on");
    ui::Text(scene, "Label", credits, {0, 0}, kSmallRound, "i", 60, true).color = ui::kShadowInk;
}

// The level jump: a number field and its button, in the middle of the bottom row.
void BuildLevelJump(platform::Scene& scene, Object& menu) {
    Object& field = ui::Rect(scene, "LevelNum", menu, {-70, kRowY}, {250, 110});
    field.AddComponent<platform::Image>(platform::Sprite("ui_field"));
    auto& input = field.AddComponent<platform::InputField>();
    input.contentType = platform::InputField::ContentType::IntegerNumber;
    input.characterLimit = 11;
    input.shrinkToFit = true;  // every digit of a ten-digit level shows inside the box
    input.placeholder = "Level";
    input.horizontal = platform::HorizontalAlign::Center;
    ui::TextButton(scene, "LoadLevelButton", menu, {135, kRowY}, {140, 110}, "GO",
                   Color::Bytes(70, 200, 120));
}

// The title, dark-shadowed to stand out on the pale sky, and the start hint: a fingertip sliding left and
// right along a double-headed track.
void BuildTitleAndHint(platform::Scene& scene, Object& menu) {
    auto& title = ui::Text(scene, "Title", menu, {0, 20}, {1000, 200}, "PLUMMET", 150, true);
    ui::StyleTitle(title, 12);
    ShadeOnSky(ui::Text(scene, "Hint", menu, {0, -260}, {1000, 100}, "Drag sideways to start", 56, true));
    Object& track =
        ui::Picture(scene, "Arrows", menu, {0, -380}, {320, 96}, "ui_swipe", Color{1, 1, 1, 0.75f});
    Object& finger = ui::Picture(scene, "Fingertip", track, {0, 0}, {104, 104}, "ui_fingertip");
    finger.AddComponent<platform::Animator>(SwipeHintGraph(kSwipeReach));
}

}  // namespace

Menu& BuildMenuOverlay(platform::Scene& scene, Object& canvas) {
    Object& menuObject = ui::FullRect(scene, "Menu", canvas);
    BuildTitleAndHint(scene, menuObject);

    Object& loading = ui::Picture(scene, "LoadingAnimation", menuObject, {0, -150}, {110, 110}, "ui_gear");
    loading.AddComponent<platform::Animator>(SpinnerGraph());

    IconButton(scene, "SettingsButton", menuObject, {-kSideX, kRowY}, "ui_gear");
    BuildSettings(scene, menuObject);
    BuildLevelJump(scene, menuObject);
    Object& shop = IconButton(scene, "SkinSceneButton", menuObject, {kSideX, kRowY}, "ball_red", {76, 76});
    shop.Child("Image")->SetLocalPosition({0, 16, 0});
    ui::Text(scene, "Label", shop, {0, -44}, {140, 40}, "SKINS", 28, true).color = ui::kShadowInk;

    // Points down at the shop button.
    Object& tutorial = ui::Rect(scene, "Tutorial", menuObject, {190, -590}, {600, 130});
    // Right of the settings panel, which may be open beside it.
    ShadeOnSky(ui::Text(scene, "Text", tutorial, {-70, 0}, {440, 130}, "Buy your first skin in the shop!", 46,
                        true));
    Object& arrow = ui::Picture(scene, "Arrow", tutorial, {230, -10}, {110, 110}, "ui_arrow");
    arrow.SetLocalRotation(-90);
    tutorial.SetActive(false);

    menuObject.AddComponent<ComfortPanel>();
    auto& menu = menuObject.AddComponent<Menu>();
    menu.soundEnabled = platform::Sprite("ui_sound_on");
    menu.soundDisabled = platform::Sprite("ui_sound_off");
    return menu;
}

}  // namespace content
