#include "content/ui/hud.h"

#include "content/anim/hud_graphs.h"
#include "content/ui/ad_offers.h"
#include "content/ui/end_screen.h"
#include "content/ui/menu_overlay.h"
#include "content/ui/pause_screen.h"
#include "content/ui/star_counter.h"
#include "content/ui/ui_kit.h"
#include "game/flow/main.h"
#include "game/flow/popup_stack.h"
#include "game/frontend/hud_text.h"
#include "game/frontend/stars.h"
#include "game/pieces/self_destruct_on_time.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace content {
namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;

constexpr float kBarWidth = 560;

// Score popups stack up from under the best score; praise from lower down, clear of them.
struct PopupLook {
    Vec2 start;
    float fontSize;
    float lineHeight;
    int maxShown;
    Color color;
};
constexpr PopupLook kScorePopup{{0, 250}, 64, 84, 3, ui::kInk};
// Praise in the titles' look, to stand out from the score and on the pale sky.
constexpr PopupLook kPraisePopup{{0, -90}, 84, 112, 2, ui::kAccent};
constexpr float kPopupRise = 90;
constexpr float kPopupSeconds = 0.9f;

void BuildProgressBar(platform::Scene& scene, Object& canvas, Main& main) {
    Object& bar = ui::Picture(scene, "ProgressBar", canvas, {0, 820}, {kBarWidth, 34}, "ui_bar",
                              Color::Bytes(255, 255, 255, 110));
    // The fill grows from the bar's left end: its pivot is there and its horizontal scale is the progress.
    Object& fill = scene.CreateObject("Fill", &bar);
    fill.AddComponent<platform::RectTransform>().Place({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {kBarWidth, 34},
                                                       {0, 0});
    auto& image = fill.AddComponent<platform::Image>(platform::Sprite("ui_bar"), ui::kAccent);
    image.raycastTarget = false;
    main.currentProgressBar = &image;
    for (auto [name, x, slot] : {std::tuple{"CurrentLevel", -kBarWidth / 2 - 60, &main.currentLevelNumber},
                                 std::tuple{"NextLevel", kBarWidth / 2 + 60, &main.nextLevelNumber}}) {
        Object& circle = ui::Picture(scene, std::string(name) + "Circle", canvas, {x, 820}, {104, 104},
                                     "ui_circle", ui::kAccent);
        // Well inside the circle, so a number of three digits or more shrinks and keeps clear of its rim.
        *slot = &ui::Number(scene, name, circle, {0, 0}, {72, 104}, 46);
    }
}

// A popup: the stacking root at its start place, with the text that pops, rises and shrinks away as a child.
Object& PopupTemplate(platform::Scene& scene, const char* name, const PopupLook& look) {
    Object& o = scene.CreateTemplate(name);
    o.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 160},
                                                    look.start);
    auto& stack = o.AddComponent<PopupStack>();
    stack.lineHeight = look.lineHeight;
    stack.maxShown = look.maxShown;
    o.AddComponent<SelfDestructOnTime>().timer = kPopupSeconds;

    Object& text = scene.CreateObject("Text", &o);
    text.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 160},
                                                       {0, 0});
    auto& label = text.AddComponent<platform::Label>("", look.fontSize, look.color);
    text.AddComponent<HudText>();
    label.bold = true;
    // One line, so the stack's spacing holds: the longest praise shrinks to the screen's width.
    label.wrap = false;
    label.shrinkToFit = true;
    label.shadowColor = ui::kShadowInk;
    label.shadowOffset = {0, -6};
    text.AddComponent<platform::Animator>(PopupGraph(kPopupRise));
    return o;
}

}  // namespace

void BuildHud(platform::Scene& scene, Object& camera, Main& main) {
    Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    // Popups rise on a canvas of their own under the HUD's, so the end screen covers any still in the air.
    Object& popups = scene.CreateObject("Popups");
    auto& popupCanvas = popups.AddComponent<platform::Canvas>();
    popupCanvas.sortingOrder = -1;
    main.canvas = &popupCanvas;

    // As wide as the room left of the star counter on its right.
    auto& score = ui::Number(scene, "Score", canvas, {0, 690}, {520, 130}, 112);
    main.scoreText = &score;
    main.bestScoreText = &ui::Text(scene, "BestScore", canvas, {0, 600}, {700, 60}, "", 42);
    BuildProgressBar(scene, canvas, main);
    main.stars = &BuildStarCounter(scene, canvas, {380, 690});
    main.PREFAB_SCORE_INCREASED_TEXT = &PopupTemplate(scene, "ScorePopup", kScorePopup);
    main.PREFAB_SCORE_INCREASED_CONSECUTIVELY_TEXT = &PopupTemplate(scene, "PraisePopup", kPraisePopup);
    main.menu = &BuildMenuOverlay(scene, canvas);
    // Over the menu: the end of a run never meets it, and its buttons must take the presses.
    BuildEndScreen(scene, canvas, camera, main);
    BuildAdOffers(scene, main);
    // Over everything: a paused game shows nothing else.
    BuildPauseScreen(scene, canvas, main.menu.Get());
    for (const char* path : {"Score", "BestScore", "CurrentLevelCircle/CurrentLevel",
                             "NextLevelCircle/NextLevel", "StarCounter/Count"})
        canvas.Find(path)->AddComponent<HudText>();
    // A dark shadow under the white numbers keeps them readable over a bright trail, a burst or the pale sky.
    for (const char* path : {"Score", "BestScore", "StarCounter/Count"}) {
        auto& label = *canvas.Find(path)->GetComponent<platform::Label>();
        label.shadowColor = Color{ui::kShadowInk.r, ui::kShadowInk.g, ui::kShadowInk.b, 0.75f};
        label.shadowOffset = {0, -5};
    }
}

}  // namespace content
