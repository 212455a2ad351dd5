/*
 * Presses and releases at canvas points, or calls Click directly, and counts the clicks that
 * result. Touches are handed to the shared Input and reach the button when a frame runs, so checks
 * come after Frame or after Tap, which runs one frame for the press and one for the release. The
 * button is centred at (100, -200) and measures 300 by 100, so it spans x -50 to 250 and y -250 to
 * -150.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_fixture.h"

namespace platform::test {
namespace {

class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Object& o = Place("Button", {100, -200}, {300, 100});
        o.AddComponent<Image>();
        button = &o.AddComponent<Button>();
        button->AddClickAction([this] { ++clicks; });
    }
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, APressThatStartsAndEndsInsideClicksOnce) {
    struct Case {
        const char* what;
        Vec2 down, up;
        int clicks;
    };
    // The corner case presses 5 units inside the lower left and releases 5 units inside the upper
    // right: both ends must be inside, but they may be far apart. The points at y 0 lie 150 units
    // above the top edge.
    const Case cases[] = {
        {"inside", {100, -200}, {100, -200}, 1},
        {"near the corner", {-45, -245}, {245, -155}, 1},
        {"outside", {300, -200}, {300, -200}, 0},
        {"slid off before the release", {100, -200}, {100, 0}, 0},
        {"slid on from outside", {100, 0}, {100, -200}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        Tap(c.down, c.up);
        // One more frame without a new touch: a release handled twice would show here as a second
        // click.
        Frame();
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, ANotClickableButtonTakesNoClickAndShowsItsDisabledLook) {
    button->interactable = false;
    Tap({100, -200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->CurrentTint(), button->disabledColor);
    button->interactable = true;
    Tap({100, -200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressedLookWhileHeldAndThePressIsStillATouchForTheGame) {
    Input::Instance().Press(0, Screen({100, -200}));
    Frame();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(button->CurrentTint(), button->pressedColor);
    ASSERT_EQ(Input::Instance().TouchCount(), 1);
    EXPECT_EQ(Input::Instance().Touches()[0].phase, TouchPhase::Began);
    Input::Instance().Release(0, Screen({100, -200}));
    Frame();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(Input::Instance().Touches()[0].phase, TouchPhase::Ended);
}

TEST_F(ButtonTest, AnImageDrawnAboveBlocksThePressUnlessItLetsPointersThrough) {
    // Placed after the button and as large as the canvas, so it lies above it everywhere. Its half
    // transparency makes no difference to the press; raycastTarget decides.
    Object& overlay = Place("Overlay", {0, 0}, {1080, 1920});
    Image& image = overlay.AddComponent<Image>(Sprite(), Color{0, 0, 0, 0.5f});
    Tap({100, -200});
    EXPECT_EQ(clicks, 0);
    image.raycastTarget = false;
    Tap({100, -200});
    EXPECT_EQ(clicks, 1);
    // A button moved above the overlay (under a later child of the canvas) is clickable again.
    image.raycastTarget = true;
    // Front is centred on the canvas and has its full size, so the button keeps its place on the
    // screen and only the drawing order changes. Front has no image of its own to stop the press.
    button->GetObject().SetParent(&Place("Front", {0, 0}, {1080, 1920}));
    Tap({100, -200});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ChildrenOfAButtonPassThePressToIt) {
    // Centred on the button, so the tap at the button's centre lands on the icon first.
    Object& icon = Place("Icon", {0, 0}, {50, 50}, &button->GetObject());
    icon.AddComponent<Image>();
    Tap({100, -200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ActionsKeepTheirStateAndACopyStartsWithoutThem) {
    int last = 0;
    // The counter n lives inside the action. The second click gives 2 only if the stored action
    // itself runs; a fresh copy for each click would give 1 again.
    button->AddClickAction([&last, n = 0]() mutable { last = ++n; });
    button->Click();
    button->Click();
    EXPECT_EQ(last, 2);
    Object& copy = scene.Instantiate(button->GetObject(), canvas);
    EXPECT_EQ(copy.GetComponent<Button>()->ClickActionCount(), 0u);
}

// The click sound plays once a click, on a copy of the button too, and not for a button that takes no clicks.
TEST_F(ButtonTest, AClickPlaysItsClickSound) {
    const std::vector<float> tick(441, 0.5f);
    AudioClip::Register("test-click", tick, 44100);
    button->clickSound = "test-click";
    // The counts are shared by the whole process, so they restart here to make the exact numbers
    // below hold.
    Audio::ResetCounts();
    Tap({100, -200});
    EXPECT_EQ(Audio::PlayCount("test-click"), 1);
    button->interactable = false;
    Tap({100, -200});
    EXPECT_EQ(Audio::PlayCount("test-click"), 1);
    button->interactable = true;
    Object& copy = scene.Instantiate(button->GetObject(), canvas);
    copy.GetComponent<Button>()->Click();
    EXPECT_EQ(Audio::PlayCount("test-click"), 2);
    EXPECT_EQ(clicks, 1) << "the copy runs no action of the original";
}

}  // namespace
}  // namespace platform::test
