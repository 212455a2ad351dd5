/*
 * Opens the real gameplay scene, ends a run through Main, lets the slide-in play out, then
 * measures what is on screen. EndOfRun gathers the visible parts as named boxes. The first test
 * compares these boxes with the canvas and each other, and the second with an advert dialog it
 * adds itself. The last test drives Main directly, because it needs a score and a used-up offer,
 * and checks the card's lower edge and the texts. Preferences and the window size are global, so
 * each case sets the values it depends on before the scene opens.
 */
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
using testing_support::TextOf;
using testing_support::WorldRectOf;

// The origin is the canvas centre and y grows upwards, so a box is on screen when it lies between
// minus and plus half the canvas size.
struct Piece {
    std::string name;
    Bounds box;  // canvas units
};

// A label's text stays on one line inside its rectangle.
void ExpectOneLine(const platform::Label& label) {
    // The half unit of slack keeps rounding in the text measurement from failing a label that just
    // fits.
    const float width = label.GetObject().GetComponent<platform::RectTransform>()->Width();
    EXPECT_LE(label.TextSize().x, width + 0.5f) << label.text << " runs past its rectangle";
}

// The end of a run through the real scene: the headline, the buttons and the star counter, each on one line,
// inside the canvas and clear of each other, at any level number and window shape.
class EndScreenLayoutTest : public testing_support::GameSceneTest {
protected:
    // The window size is static state that outlives the fixture, so a shape tried here would
    // otherwise carry over into the next test.
    void TearDown() override {
        platform::Screen::SetWindowSize(540, 960);
        GameSceneTest::TearDown();
    }

    // Returns only what is active at the end of the run, in a fixed order: star counter, buttons,
    // headline, result lines. The level is stored before the scene opens, so the scene starts with
    // it.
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
        // Hidden objects are left out, since their rectangles may overlap visible ones without
        // harm. The caller has to check the count, or a part that failed to appear would pass
        // unnoticed.
        auto add = [&](const char* name, const platform::Object& o) {
            if (o.ActiveInHierarchy()) pieces.push_back({name, WorldRectOf(o)});
        };
        add("star counter", main.stars->GetObject());
        for (const platform::Button* button :
             {main.nextLevelButton.Get(), main.getExtraStarsButton.Get(), main.secondChanceButton.Get()}) {
            add(button->GetObject().Name().c_str(), button->GetObject());
            // Runs for all three buttons, including the one whose offer does not belong to this
            // ending.
            ExpectOneLine(*button->GetObject().GetComponentInChildren<platform::Label>());
        }
        if (main.levelCompleteText->GetObject().ActiveInHierarchy()) {
            pieces.push_back({"headline", TextOf(*main.levelCompleteText)});
            EXPECT_EQ(main.levelCompleteText->text, "Level " + std::to_string(level) + " Complete!");
            ExpectOneLine(*main.levelCompleteText);
        }
        const EndScreen& endScreen = *scene.FindComponent<EndScreen>();
        // The failed headline is inactive after a completed level, where levelCompleteText has
        // already supplied the headline, so either ending yields exactly one.
        for (const platform::Label* line :
             {endScreen.failedHeadline.Get(), endScreen.resultText.Get(), endScreen.detailText.Get()}) {
            if (!line->GetObject().ActiveInHierarchy()) continue;
            pieces.push_back({line->GetObject().Name(), TextOf(*line)});
            ExpectOneLine(*line);
        }
        return pieces;
    }
};

TEST_F(EndScreenLayoutTest, HeadlineResultButtonsAndStarCounterNeverCollide) {
    const Vec2 windows[] = {{540, 960}, {390, 844}, {1280, 720}, {1600, 900}};
    for (Vec2 window : windows) {
        // 2147483647 is the largest 32-bit level number and gives the widest headline, ten digits
        // long.
        for (std::int32_t level : {1, 12, 2147483647}) {
            for (bool completed : {true, false}) {
                const bool large = level == 12;  // large text once per window and kind of end
                SCOPED_TRACE("window " + std::to_string(int(window.x)) + "x" + std::to_string(int(window.y)) +
                             ", level " + std::to_string(level) + (completed ? ", completed" : ", failed") +
                             (large ? ", large text" : ""));
                // Must be set before EndOfRun opens the scene; this-> is needed because the loop
                // variable hides the fixture's member.
                this->window = {int(window.x), int(window.y)};
                // Written as 0 too, so that the large text of level 12 does not linger into the
                // next case.
                platform::Preferences::Instance().SetInt("largeText", large ? 1 : 0);
                const std::vector<Piece> pieces = EndOfRun(level, completed);
                // Both endings give six: star counter, continue button, one of the two offers, one
                // headline, result and detail. Asserted first, because the checks below say
                // nothing about a missing piece.
                ASSERT_EQ(pieces.size(), 6u)
                    << "headline, two lines of result, end button, offer, star counter";
                const Vec2 half = platform::Canvas::Size() * 0.5f;
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    const Bounds& a = pieces[i].box;
                    EXPECT_TRUE(a.min.x >= -half.x && a.max.x <= half.x && a.min.y >= -half.y &&
                                a.max.y <= half.y)
                        << pieces[i].name << " leaves the screen";
                    // Starting at i + 1 compares each pair once, 15 pairs for six pieces, and
                    // never a piece with itself.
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
        // The boxes are taken before the dialog exists, so it is not among them and cannot collide
        // with itself.
        std::vector<Piece> pieces = EndOfRun(7, completed);
        const EndScreen& endScreen = *Scene().FindComponent<EndScreen>();
        const platform::Object& card = *endScreen.card;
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
        // With y growing upwards, the dialog is under the card when its top is no higher than the
        // card's bottom edge.
        EXPECT_LE(box.max.y, WorldRectOf(card).min.y) << "the dialog lies over the card's edge";
        for (const Piece& piece : pieces)
            EXPECT_FALSE(Overlap(box, piece.box)) << "the dialog covers " << piece.name;
    }
}

// The card ends just under the lowest button it holds: a death after the second chance, or extra stars
// watched, leave one button and a card shrunk to it. The result reads the run's own numbers.
TEST_F(EndScreenLayoutTest, TheCardShrinksToItsButtonsAndTheResultReadsTheRun) {
    // offerGone is reached in two ways: on a failed run the second chance is marked used before
    // the end, on a completed one the extra stars button is hidden afterwards.
    struct Case {
        const char* name;
        bool completed;
        bool offerGone;
        const char* result;
        const char* detail;
    };
    for (const Case& c :
         {Case{"failed", false, false, "Level 3  \u00b7  Score 120  \u00b7  Best 500",
               "Fell 0% of the way down"},
          Case{"failed again", false, true, "Level 3  \u00b7  Score 120  \u00b7  Best 500",
               "Fell 0% of the way down"},
          Case{"completed", true, false, "Score 120  \u00b7  Best 500", "+10 stars earned"},
          Case{"extra stars watched", true, true, "Score 120  \u00b7  Best 500", "+60 stars earned"}}) {
        SCOPED_TRACE(c.name);
        platform::Preferences::Instance().SetInt("currentLevel", 3);
        // Higher than the score of 120, so the result still reads "Best 500" after the run.
        platform::Preferences::Instance().SetInt("highScore", 500);
        platform::Scene& scene = OpenBuiltMain();
        Main& main = *scene.FindComponent<Main>();
        main.SetScore(120);
        if (c.completed) {
            main.CompleteLevel();
        } else {
            // Comes before GameOver, so that the end screen opens with the second chance already
            // spent.
            main.SetSecondChanceUsed(c.offerGone);
            main.GameOver();
        }
        Frames(90);
        if (c.completed && c.offerGone) {
            // The level's own 10 stars plus these 50 make the "+60 stars earned" expected above;
            // the frame run afterwards lets the card and the text follow.
            main.AddStarsEarned(50);  // as a watched advert pays
            main.getExtraStarsButton->GetObject().SetActive(false);
            Frames(1);
        }
        const EndScreen& endScreen = *scene.FindComponent<EndScreen>();
        const platform::Button& offer = c.completed ? *main.getExtraStarsButton : *main.secondChanceButton;
        EXPECT_EQ(offer.GetObject().ActiveInHierarchy(), !c.offerGone);
        // The offer sits below the continue button, so the latter is lowest only once the offer is
        // gone.
        const platform::Button& lowest = c.offerGone ? *main.nextLevelButton : offer;
        // Distance from the card's bottom edge up to the button's: a button ending at -200 on a
        // card ending at -240 gives 40, which passes, while a negative value means the button
        // sticks out.
        const float gap = WorldRectOf(lowest.GetObject()).min.y - WorldRectOf(*endScreen.card).min.y;
        EXPECT_GT(gap, 0) << "the lowest button hangs over the card's edge";
        EXPECT_LT(gap, 80) << "an empty stretch of card under the buttons";
        EXPECT_EQ(endScreen.failedHeadline->GetObject().ActiveInHierarchy(), !c.completed);
        EXPECT_EQ(endScreen.failedHeadline->text, "Game Over");
        EXPECT_EQ(endScreen.resultText->text, c.result);
        EXPECT_EQ(endScreen.detailText->text, c.detail);
    }
}

}  // namespace
