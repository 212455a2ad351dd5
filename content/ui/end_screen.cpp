#include "content/ui/end_screen.h"

#include "content/anim/end_screen_graphs.h"
#include "content/anim/hud_graphs.h"
#include "content/ui/ui_kit.h"
#include "game/flow/end_screen.h"
#include "game/flow/end_screen_keys.h"
#include "game/flow/main.h"
#include "game/frontend/hud_text.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace content {
namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;

// Canvas units, y up from the middle. The HUD reaches down to about y 570 and a completed level leaves the
// ball about 750 below the middle: the card stays between, and shrinks from the bottom when an offer goes.
constexpr float kCardTop = 480;
constexpr float kHeadlineY = 400;
constexpr float kResultY = 305;
constexpr float kDetailY = 240;
constexpr float kNextY = 100;
constexpr float kOfferY = -75;
constexpr Vec2 kNextSize{740, 150};
constexpr Vec2 kOfferSize{740, 130};
constexpr Vec2 kLineSize{820, 64};
constexpr float kCardWidth = 920;
constexpr Color kCardColor = Color::Bytes(44, 62, 112, 240);
constexpr Color kDim = Color::Bytes(10, 16, 40, 120);
// The dim sits over the pieces and their effects and under the ball's trail and the ball.
constexpr int kDimOrder = 30;
// World units: the view (10 high, its portrait shape) and a little over for the death's shake. No larger: a
// software renderer scales the whole quad before it clips it.
constexpr platform::Vec2 kDimSize{7, 11};

platform::Label& Headline(platform::Scene& scene, const char* name, Object& panel) {
    auto& headline = ui::Text(scene, name, panel, {0, kHeadlineY}, {860, 140}, "", 84, true);
    ui::StyleTitle(headline, 7);
    headline.wrap = false;
    headline.shrinkToFit = true;
    return headline;
}

// One line of the result, larger with the large-text comfort and never past the card's sides.
platform::Label& ResultLine(platform::Scene& scene, const char* name, Object& panel, float y) {
    auto& line = ui::Text(scene, name, panel, {0, y}, kLineSize, "", 44, false);
    line.wrap = false;
    line.shrinkToFit = true;
    line.GetObject().AddComponent<HudText>();
    return line;
}

platform::Button& EndButton(platform::Scene& scene, const char* name, Object& parent, float y, Vec2 size,
                            const char* text, Color color) {
    auto& button = ui::TextButton(scene, name, parent, {0, y}, size, text, color);
    if (auto* label = button.GetObject().GetComponentInChildren<platform::Label>()) {
        // One line at any length, in the same capitals whatever the case of the text.
        label->wrap = false;
        label->shrinkToFit = true;
        label->allCaps = true;
        label->shadowColor = Color{0, 0, 0, 0.25f};
        label->shadowOffset = {0, -4};
    }
    return button;
}

void BuildDim(platform::Scene& scene, Object& camera, std::vector<platform::Ref<platform::Animator>>& out) {
    Object& dim = scene.CreateObject("EndDim", &camera);
    dim.SetLocalPosition({0, 0, 10});
    dim.SetLocalScale({kDimSize.x, kDimSize.y, 1});
    dim.AddComponent<platform::SpriteRenderer>(platform::Sprite("particle_square"), Color{}, kDimOrder);
    out.emplace_back(&dim.AddComponent<platform::Animator>(EndDimGraph(kDim)));
}

}  // namespace

void BuildEndScreen(platform::Scene& scene, Object& canvas, Object& camera, Main& main) {
    Object& root = ui::FullRect(scene, "EndScreen", canvas);
    auto& endScreen = root.AddComponent<EndScreen>();
    root.AddComponent<EndScreenKeys>().main = &main;
    endScreen.main = &main;
    BuildDim(scene, camera, endScreen.animators);

    Object& panel = ui::FullRect(scene, "Panel", root);
    endScreen.animators.emplace_back(&panel.AddComponent<platform::Animator>(EndPanelGraph()));
    endScreen.card = &ui::Picture(scene, "Card", panel, {0, 0}, {kCardWidth, 100}, "ui_card", kCardColor);
    endScreen.cardTop = kCardTop;
    main.levelCompleteText = &Headline(scene, "LevelCompleteText", panel);
    endScreen.failedHeadline = &Headline(scene, "GameOverText", panel);
    endScreen.failedHeadline->text = "Game Over";
    endScreen.resultText = &ResultLine(scene, "ResultText", panel, kResultY);
    endScreen.detailText = &ResultLine(scene, "DetailText", panel, kDetailY);

    auto& next = EndButton(scene, "NextLevelButton", panel, kNextY, kNextSize, "TAP TO CONTINUE",
                           Color::Bytes(70, 200, 120));
    next.GetObject().AddComponent<platform::Animator>(NextButtonGraph());
    main.nextLevelButton = &next;
    // The two offers take the same place: one follows a completion, the other a death.
    main.getExtraStarsButton = &EndButton(scene, "GetExtraStarsButton", panel, kOfferY, kOfferSize,
                                          "+50 STARS  (AD)", Color::Bytes(255, 170, 40));
    main.secondChanceButton = &EndButton(scene, "SecondChanceButton", panel, kOfferY, kOfferSize,
                                         "SECOND CHANCE  (AD)", Color::Bytes(90, 150, 255));
}

}  // namespace content
