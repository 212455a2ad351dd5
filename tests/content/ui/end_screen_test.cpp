#include "game/flow/end_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/game_scene_fixture.h"
#include "game/flow/main.h"
#include "platform/core/scene.h"
#include "platform/render/screen.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "support/ui_layout.h"

namespace {

using platform::Bounds;
using platform::Vec2;
using testing_support::Overlap;
using testing_support::WorldRectOf;

struct Piece {
    std::string name;
    Bounds box;  // canvas units
};

// Where a label's text is drawn: its measured size, centred in its rectangle, as the HUD's labels are.
Bounds TextOf(const platform::Label& label) {
    const platform::Object& o = label.GetObject();
    const Vec2 half = label.TextSize() * o.LossyScale().y * 0.5f;
    const Vec2 c = o.GetComponent<platform::RectTransform>()->WorldCenter();
    return {c - half, c + half};
}

// A label's text stays on one line inside its rectangle.
void ExpectOneLine(const platform::Label& label) {
    const float width = label.GetObject().GetComponent<platform::RectTransform>()->Width();
    EXPECT_LE(label.TextSize().x, width + 0.5f) << label.text << " runs past its rectangle";
}

// The end of a run through the real scene: the headline, the buttons and the star counter, each on one line,
// inside the canvas and clear of each other, at any level number and window shape.
class EndScreenLayoutTest : public testing_support::GameSceneTest {
protected:
    void TearDown() override {
        platform::Screen::SetWindowSize(540, 960);
        GameSceneTest::TearDown();
    }

    std::vector<Piece> EndOfRun(std::int32_t level, bool completed) {
        platform::Preferences::Instance().SetInt("currentLevel", level);
        platform::Scene& scene = OpenBuiltMain();
        Main& main = *scene.FindComponent<Main>();
        if (completed)
            main.CompleteLevel();
        else
            main.GameOver();
        Frames(90);  // the slide in, a death's beat before it, and the star counter's bounce
        std::vector<Piece> pieces;
        auto add = [&](const char* name, const platform::Object& o) {
            if (o.ActiveInHierarchy()) pieces.push_back({name, WorldRectOf(o)});
        };
        add("star counter", main.stars->GetObject());
        for (const platform::Button* button :
             {main.nextLevelButton.Get(), main.getExtraStarsButton.Get(), main.secondChanceButton.Get()}) {
            add(button->GetObject().Name().c_str(), button->GetObject());
            ExpectOneLine(*button->GetObject().GetComponentInChildren<platform::Label>());
        }
        if (main.levelCompleteText->GetObject().ActiveInHierarchy()) {
            pieces.push_back({"headline", TextOf(*main.levelCompleteText)});
            EXPECT_EQ(main.levelCompleteText->text, "Level " + std::to_string(level) + " Complete!");
            ExpectOneLine(*main.levelCompleteText);
        }
        return pieces;
    }
};

TEST_F(EndScreenLayoutTest, HeadlineButtonsAndStarCounterNeverCollide) {
    const Vec2 windows[] = {{540, 960}, {1600, 900}};
    for (Vec2 window : windows) {
        for (std::int32_t level : {1, 12, 2147483647}) {
            for (bool completed : {true, false}) {
                SCOPED_TRACE("window " + std::to_string(int(window.x)) + "x" + std::to_string(int(window.y)) +
                             ", level " + std::to_string(level) + (completed ? ", completed" : ", failed"));
                platform::Screen::SetWindowSize(int(window.x), int(window.y));
                const std::vector<Piece> pieces = EndOfRun(level, completed);
                ASSERT_EQ(pieces.size(), completed ? 4u : 3u) << "headline, end button, offer, star counter";
                const Vec2 half = platform::Canvas::Size() * 0.5f;
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    const Bounds& a = pieces[i].box;
                    EXPECT_TRUE(a.min.x >= -half.x && a.max.x <= half.x && a.min.y >= -half.y &&
                                a.max.y <= half.y)
                        << pieces[i].name << " leaves the screen";
                    for (std::size_t j = i + 1; j < pieces.size(); ++j)
                        EXPECT_FALSE(Overlap(a, pieces[j].box))
                            << pieces[i].name << " meets " << pieces[j].name;
                }
            }
        }
    }
}

// The dialog that answers an advert not watched to the end shows where the offer puts it (beside the offer,
// under the same parent): on screen, under the card, clear of the card's edge and of the buttons.
TEST_F(EndScreenLayoutTest, TheUnwatchedAdvertsDialogSitsClearOfTheCard) {
    for (bool completed : {true, false}) {
        SCOPED_TRACE(completed ? "completed" : "failed");
        std::vector<Piece> pieces = EndOfRun(7, completed);
        const EndScreen& endScreen = *Scene().FindComponent<EndScreen>();
        const platform::Object& card = completed ? *endScreen.completedCard : *endScreen.failedCard;
        ASSERT_TRUE(card.ActiveInHierarchy());
        Main& main = *Scene().FindComponent<Main>();
        const platform::Button& offer = completed ? *main.getExtraStarsButton : *main.secondChanceButton;
        const platform::Object* dialogTemplate =
            Scene().FindTemplate(completed ? "StarAdNotCompletedDialog" : "SecondChanceAdNotCompletedDialog");
        ASSERT_NE(dialogTemplate, nullptr);
        const platform::Object& dialog = Scene().Instantiate(*dialogTemplate, offer.GetObject().Parent());
        Frames(1);
        const Bounds box = WorldRectOf(dialog);
        const Vec2 half = platform::Canvas::Size() * 0.5f;
        EXPECT_TRUE(box.min.y >= -half.y && box.max.y <= half.y) << "the dialog leaves the screen";
        EXPECT_LE(box.max.y, WorldRectOf(card).min.y) << "the dialog lies over the card's edge";
        for (const Piece& piece : pieces)
            EXPECT_FALSE(Overlap(box, piece.box)) << "the dialog covers " << piece.name;
    }
}

}  // namespace
