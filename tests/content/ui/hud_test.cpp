#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/game_scene_fixture.h"
#include "game/flow/main.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace {

struct Span {
    float bottom;
    float top;
};

// The vertical spans of the texts of the live popups of one kind, oldest first.
std::vector<Span> PopupTexts(platform::Scene& scene, const std::string& name) {
    std::vector<Span> spans;
    const platform::Object* canvas = scene.Find("Popups");
    for (const platform::Object* popup : canvas->Children()) {
        if (popup->Name() != name) continue;
        const platform::Object* text = popup->Child("Text");
        const auto* label = text->GetComponent<platform::Label>();
        const float half = label->TextSize().y * text->LossyScale().y * 0.5f;
        const float y = text->GetComponent<platform::RectTransform>()->WorldCenter().y;
        spans.push_back({y - half, y + half});
    }
    return spans;
}

class PopupStackTest : public testing_support::GameSceneTest {};

// Popups that arrive together or close behind each other stack: each text clear of the others once it has
// moved to its place, also when their text is set larger (as the large-text setting does) and for the longest
// praise, which keeps to one line across the screen.
TEST_F(PopupStackTest, PopupsArrivingCloseTogetherDoNotCoverEachOther) {
    constexpr const char* kLongestPraise = "OUT THE STRATSOSPHERE";
    const struct {
        const char* kind;
        int framesApart;
        float fontScale;
        const char* text;  // the popups' text, or their score "+100", "+101", ... when empty
    } cases[] = {{"ScorePopup", 0, 1, ""},
                 {"ScorePopup", 3, 1, ""},
                 {"ScorePopup", 8, 1, ""},
                 {"PraisePopup", 0, 1, ""},
                 {"PraisePopup", 5, 1, ""},
                 {"ScorePopup", 3, 1.25f, ""},
                 {"PraisePopup", 5, 1.25f, ""},
                 {"PraisePopup", 5, 1, kLongestPraise},
                 {"PraisePopup", 5, 1.25f, kLongestPraise}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.framesApart) + " frames apart, text x" +
                     std::to_string(c.fontScale) + " " + c.text);
        platform::Scene& scene = OpenBuiltMain();
        Main* main = scene.FindComponent<Main>();
        ASSERT_NE(main, nullptr);
        const platform::Object& prefab = std::string(c.kind) == "ScorePopup"
                                             ? *main->PREFAB_SCORE_INCREASED_TEXT
                                             : *main->PREFAB_SCORE_INCREASED_CONSECUTIVELY_TEXT;
        for (int i = 0; i < 5; ++i) {
            platform::Object& popup = scene.Instantiate(prefab, &main->canvas->GetObject());
            auto* label = popup.GetComponentInChildren<platform::Label>();
            label->text = *c.text ? std::string(c.text) : "+" + std::to_string(100 + i);
            label->fontSize *= c.fontScale;
            Frames(c.framesApart);
        }
        Frames(6);
        for (const platform::Object* popup : scene.Find("Popups")->Children()) {
            const platform::Object* text = popup->Child("Text");
            EXPECT_LE(text->GetComponent<platform::Label>()->TextSize().x,
                      text->GetComponent<platform::RectTransform>()->Width())
                << "a popup's text wraps onto a second line";
        }
        const std::vector<Span> spans = PopupTexts(scene, c.kind);
        ASSERT_GE(spans.size(), 2u) << "several stay up at once";
        for (std::size_t i = 1; i < spans.size(); ++i)
            EXPECT_LE(spans[i].top, spans[i - 1].bottom) << "popup " << i << " reaches into the one above it";
    }
}

class HudNumbersTest : public testing_support::GameSceneTest {
protected:
    [[nodiscard]] const platform::RectTransform& RectOf(const char* path) const {
        return *Scene().Find(path)->GetComponent<platform::RectTransform>();
    }
};

// The level numbers, the star count and the score stay on one line inside their boxes, and the score clear of
// the star counter beside it, however large they grow (a level jump reaches any level; scores saturate).
TEST_F(HudNumbersTest, LargeNumbersStayOnOneLineInsideTheirBoxes) {
    const struct {
        std::int32_t level;
        std::int32_t stars;
        std::int32_t score;
    } cases[] = {
        {1, 0, 0}, {999, 9999, 999999}, {12345, 98765, 4654065}, {2147483646, 2147483647, 2147483647}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.stars) + " stars, score " +
                     std::to_string(c.score));
        platform::Preferences::Instance().SetInt("currentLevel", c.level);
        platform::Preferences::Instance().SetInt("numStars", c.stars);
        platform::Scene& scene = OpenBuiltMain();
        scene.FindComponent<Main>()->SetScore(c.score);
        Frames(2);
        for (const char* path : {"Canvas/CurrentLevelCircle/CurrentLevel", "Canvas/NextLevelCircle/NextLevel",
                                 "Canvas/StarCounter/Count", "Canvas/Score"}) {
            const auto* label = scene.Find(path)->GetComponent<platform::Label>();
            EXPECT_LE(label->TextSize().x, RectOf(path).Width()) << path << " \"" << label->text << "\"";
        }
        for (const char* circle : {"Canvas/CurrentLevelCircle", "Canvas/NextLevelCircle"}) {
            const auto* number = scene.Find(circle)->Children().front()->GetComponent<platform::Label>();
            EXPECT_LE(number->TextSize().x, 0.7f * RectOf(circle).Width())
                << circle << " \"" << number->text << "\" reaches its rim";
        }
        EXPECT_LE(RectOf("Canvas/Score").WorldCorners()[2].x,
                  RectOf("Canvas/StarCounter").WorldCorners()[0].x)
            << "the score reaches under the star counter";
    }
}

// The action stays under the HUD: popups at the top of their rise, the tallest stack of them and the oldest
// pushed out of it by newer ones as it shrinks away, and the ball riding behind the camera keep below the
// lowest of the HUD's numbers, the best score, at any window shape and with large text.
TEST_F(HudNumbersTest, PopupsAndTheFollowedBallStayUnderTheHudNumbers) {
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{390, 844}, std::pair{1280, 720}}) {
        for (int large : {0, 1}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (large ? ", large text" : ""));
            window = {w, h};
            platform::Preferences::Instance().SetInt("largeText", large);
            platform::Scene& scene = OpenBuiltMain();
            Main& main = *scene.FindComponent<Main>();
            const auto* best = main.bestScoreText.Get();
            const float hudBottom =
                best->GetObject().GetComponent<platform::RectTransform>()->WorldCenter().y -
                best->TextSize().y * 0.5f;
            auto popUp = [&](const platform::Ref<platform::Object>& prefab, const char* text) {
                platform::Object& popup = scene.Instantiate(*prefab, &main.canvas->GetObject());
                popup.GetComponentInChildren<platform::Label>()->text = text;
            };
            // The frames between one score popup and the next, the first two with praise: all at once, then
            // as a fall brings them, evenly or slowing down, each after the third pushing the oldest out.
            const std::vector<int> arrivals[] = {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {4, 4, 4, 4, 4},
                                                 {9, 9, 9, 9, 9}, {3, 20, 15},     {6, 10, 20}};
            for (const auto& gaps : arrivals) {
                float highest = -1e9f;
                for (std::size_t i = 0; i <= gaps.size(); ++i) {
                    popUp(main.PREFAB_SCORE_INCREASED_TEXT, "+888");
                    if (i < 2) popUp(main.PREFAB_SCORE_INCREASED_CONSECUTIVELY_TEXT, "Great");
                    for (int frame = 0; frame < (i < gaps.size() ? gaps[i] : 60); ++frame) {
                        for (const char* kind : {"ScorePopup", "PraisePopup"})
                            for (const Span& span : PopupTexts(scene, kind))
                                highest = std::max(highest, span.top);
                        Frames(1);
                    }
                }
                EXPECT_LT(highest, hudBottom) << "a popup rises into the best score, "
                                              << ::testing::PrintToString(gaps) << " frames apart";
            }

            // The ball falling through the level, with the camera following it.
            platform::Object& ball = *scene.Find("Player");
            ball.SetPosition({0, -20, 0});
            Frames(2);
            const platform::Camera& camera = *platform::Camera::Main(scene);
            const platform::Bounds drawn =
                ball.Child("PlayerSprite")->GetComponent<platform::SpriteRenderer>()->Bounds();
            // A world unit over the ball: its bounce and the splash that bursts up from its landings.
            const platform::Vec2 top =
                main.canvas->ScreenToWorld(camera.WorldToScreen({0, drawn.max.y + 1, 0}));
            EXPECT_LT(top.y, hudBottom) << "the ball rides up against the best score";
        }
    }
}

}  // namespace
