/*
 * Checks the path from SDL's event queue through the pump into Input's touches, typed text and
 * edit keys, and the quit flag the pump returns. The mouse and fingers share one touch list, so an
 * event that SDL repeats for the other device must not count twice. The last test feeds Input
 * directly and shows how several changes to one touch are spread over frames.
 */
#include "platform/input/window_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace platform::test {
namespace {

// Pushes SDL events as a window would and reads them through the pump, on SDL's dummy video driver.
class WindowEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        Input::Instance().Reset();
    }
    void TearDown() override {
        Input::Instance().Reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Motion and button events keep their data in different members of SDL's event union, so the
    // type decides which one is filled. The which value marks mouse events that SDL derived from a
    // finger.
    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
        }
        SDL_PushEvent(&e);
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1, unlike the mouse's
    // pixels.
    static void Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x, e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    // Pumps before beginning the frame, as events pumped afterwards would show up one frame late.
    // The result is a reference to Input's own list, so check it before asking for the next frame.
    static const std::vector<Touch>& NextFrame() {
        PumpWindowEvents();
        Input::Instance().BeginFrame();
        return Input::Instance().Touches();
    }
};

TEST_F(WindowEventsTest, TheMouseIsTouchZeroAndItsEchoesAsFingersOrFromFingersAreDropped) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.2f, 0.2f);  // the same press, seen again as a finger
    const auto& down = NextFrame();
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].id, 0);
    EXPECT_EQ(down[0].phase, TouchPhase::Began);
    EXPECT_EQ(down[0].position, (Vec2{100, 200}));

    Mouse(SDL_MOUSEMOTION, 130, 180);
    const auto& moved = NextFrame();
    ASSERT_EQ(moved.size(), 1u);
    // The pointer went from (100, 200) to (130, 180), which is 30 across and -20 down.
    EXPECT_EQ(moved[0].deltaPosition, (Vec2{30, -20}));

    Mouse(SDL_MOUSEBUTTONUP, 130, 180);
    // A released touch stays in the list for the frame that reports its end, so there is an entry
    // to read.
    EXPECT_EQ(NextFrame()[0].phase, TouchPhase::Ended);

    // A finger's own press, and the mouse events SDL makes up from it, give one touch from 1 up.
    Finger(SDL_FINGERDOWN, 7, 42, 0.5f, 0.5f);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
    const auto& finger = NextFrame();
    ASSERT_EQ(finger.size(), 1u);
    // The touch gets a small id of its own, not SDL's finger number 42; id 0 belongs to the mouse.
    EXPECT_EQ(finger[0].id, 1);
    Finger(SDL_FINGERUP, 7, 42, 0.5f, 0.5f);
    EXPECT_EQ(NextFrame()[0].phase, TouchPhase::Ended);
}

TEST_F(WindowEventsTest, AMoveInThePressesFrameBeginsAtThePressAndMovesInTheNextFrame) {
    // A drag grabs at the Began point: if that were the moved point, the grab would trail by the first step.
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 662);
    Mouse(SDL_MOUSEMOTION, 283, 652);
    const auto& down = NextFrame();
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].phase, TouchPhase::Began);
    EXPECT_EQ(down[0].position, (Vec2{270, 662}));
    EXPECT_EQ(down[0].deltaPosition, (Vec2{0, 0}));

    // No new event is pushed here. The move held back from the press's frame is delivered now, as
    // (283 - 270, 652 - 662) = (13, -10).
    const auto& moved = NextFrame();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
    EXPECT_EQ(moved[0].position, (Vec2{283, 652}));
    EXPECT_EQ(moved[0].deltaPosition, (Vec2{13, -10}));
}

TEST_F(WindowEventsTest, TypingWhileAFieldWantsItReachesInputAndQuitIsReported) {
    Input::Instance().SetTextEntryWanted(true);
    // The pump is what switches SDL's text input on or off to match the wish stored in Input, so
    // it must run before the state is checked.
    PumpWindowEvents();
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "-7", sizeof(text.text.text));
    SDL_PushEvent(&text);
    SDL_Event key{};
    // Backspace arrives as a key and not as text, so it ends up in the edit keys while "-7" goes
    // to the typed text.
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&key);
    NextFrame();
    EXPECT_EQ(Input::Instance().TypedText(), "-7");
    EXPECT_EQ(Input::Instance().EditKeys(), (std::vector<EditKey>{EditKey::Backspace}));

    Input::Instance().SetTextEntryWanted(false);
    PumpWindowEvents();
    EXPECT_FALSE(SDL_IsTextInputActive());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(PumpWindowEvents().quit);
}

TEST(InputTest, AReleaseAndANewPressBeforeTheNextFrameAreBothSeen) {
    Input& input = Input::Instance();
    input.Reset();
    input.Press(0, {10, 10});
    input.BeginFrame();
    // Release, press and move all fall between two frames for the same id. A touch shows one phase
    // a frame, so they come out over three frames: Ended at (12, 10), Began at (50, 60), then
    // Moved.
    input.Release(0, {12, 10});
    input.Press(0, {50, 60});  // a quick second tap
    input.Move(0, {55, 60});
    input.BeginFrame();
    // Still one touch: the new press waits and is not listed beside the one that is ending.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.Touches()[0].position, (Vec2{12, 10}));
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.Touches()[0].position, (Vec2{50, 60}));
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    // Measured from the new press, 55 - 50 = 5, and not from where the first tap ended.
    EXPECT_EQ(input.Touches()[0].deltaPosition, (Vec2{5, 0}));
    input.Reset();
}

}  // namespace
}  // namespace platform::test
