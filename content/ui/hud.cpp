#include "content/ui/hud.h"

#include "content/anim/hud_graphs.h"
#include "content/ui/menu_overlay.h"
#include "content/ui/star_counter.h"
#include "content/ui/ui_kit.h"
#include "game/flow/main.h"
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
        *slot = &ui::Text(scene, name, circle, {0, 0}, {104, 104}, "", 46, true);
    }
}

void BuildEndOfRun(platform::Scene& scene, Object& canvas, Main& main) {
    auto& headline = ui::Text(scene, "LevelCompleteText", canvas, {0, 300}, {1000, 140}, "", 92, true);
    headline.color = ui::kAccent;
    main.levelCompleteText = &headline;

    auto& next = ui::TextButton(scene, "NextLevelButton", canvas, {0, -520}, {720, 150}, "TAP TO CONTINUE",
                                Color::Bytes(70, 200, 120));
    next.GetObject().AddComponent<platform::Animator>(NextButtonGraph());
    main.nextLevelButton = &next;
    main.getExtraStarsButton = &ui::TextButton(scene, "GetExtraStarsButton", canvas, {0, -720}, {640, 130},
                                               "+50 STARS  (AD)", Color::Bytes(255, 170, 40));
    main.secondChanceButton = &ui::TextButton(scene, "SecondChanceButton", canvas, {0, -720}, {640, 130},
                                              "SECOND CHANCE  (AD)", Color::Bytes(90, 150, 255));
}

Object& PopupTemplate(platform::Scene& scene, const char* name, Vec2 start, float fontSize) {
    Object& o = scene.CreateTemplate(name);
    o.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 160},
                                                    start);
    auto& label = o.AddComponent<platform::Label>("", fontSize, ui::kInk);
    label.bold = true;
    o.AddComponent<platform::Animator>(PopupGraph(start, 140));
    o.AddComponent<SelfDestructOnTime>().timer = 0.9f;
    return o;
}

}  // namespace

void BuildHud(platform::Scene& scene, Main& main) {
    Object& canvas = scene.CreateObject("Canvas");
    main.canvas = &canvas.AddComponent<platform::Canvas>();

    auto& score = ui::Text(scene, "Score", canvas, {0, 690}, {700, 130}, "0", 112, true);
    main.scoreText = &score;
    main.bestScoreText = &ui::Text(scene, "BestScore", canvas, {0, 600}, {700, 60}, "", 42);
    BuildProgressBar(scene, canvas, main);
    main.stars = &BuildStarCounter(scene, canvas, {380, 690});
    BuildEndOfRun(scene, canvas, main);
    main.PREFAB_SCORE_INCREASED_TEXT = &PopupTemplate(scene, "ScorePopup", {0, 420}, 64);
    main.PREFAB_SCORE_INCREASED_CONSECUTIVELY_TEXT = &PopupTemplate(scene, "PraisePopup", {0, 120}, 84);
    main.menu = &BuildMenuOverlay(scene, canvas);
}

}  // namespace content
