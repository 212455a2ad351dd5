/*
 * Checks how keys, a stick and touches become one steering value and one-off commands, first by
 * calling the input singleton directly and then by pushing SDL events through the window pump. Raw
 * input gathers between frames, and BeginFrame turns it into what SteerAxis and WasPressed report,
 * so the tests feed input, pump if SDL is involved, begin a frame and then read. The singleton is
 * reset around each test because held keys would otherwise carry over.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "platform/input/input.h"
#include "platform/input/window_events.h"

namespace platform::test {
namespace {

class KeysTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Instance().Reset(); }
    void TearDown() override { Input::Instance().Reset(); }
    static Input& In() { return Input::Instance(); }
};

TEST_F(KeysTest, HeldKeysAndTheStickAddUpToOneSteeringAxis) {
    struct Case {
        std::initializer_list<Key> held;
        float stick;
        float steer;
    };
    // Keys give -1, 0 or 1, the stick's share is added, and the sum stays within -1 to 1. Left
    // with the stick at 0.625 gives -1 + 0.5 = -0.5; Right with a full stick would be 2 and is
    // held to 1.
    for (const Case& c : {Case{{}, 0, 0},
                          {{Key::Left}, 0, -1},
                          {{Key::D}, 0, 1},
                          {{Key::PadRight}, 0, 1},
                          {{Key::Left, Key::Right}, 0, 0},
                          {{Key::Left, Key::A}, 0, -1},  // two keys for one way do not steer faster
                          {{Key::Right}, 1, 1},
                          {{Key::Left}, 0.625f, -0.5f},
                          {{}, -1, -1}}) {
        In().Reset();
        for (Key k : c.held) In().SetKey(k, true);
        In().SetStick(c.stick);
        In().BeginFrame();
        EXPECT_FLOAT_EQ(In().SteerAxis(), c.steer) << c.held.size() << " keys, stick " << c.stick;
    }
}

TEST_F(KeysTest, TheStickHasADeadZoneAndReachesFullSteeringAtItsRim) {
    // The dead zone ends at 0.25 and the rest is stretched to the full range: (0.625 - 0.25) /
    // 0.75 = 0.5. Just past the edge, 0.2501 gives about 0.0001, so steering starts without a
    // jump, and 1.5 is held to 1.
    const std::pair<float, float> cases[] = {{0, 0},   {0.1f, 0}, {-0.25f, 0}, {0.625f, 0.5f},
                                             {-1, -1}, {1.5f, 1}, {0.2501f, 0}};
    for (auto [raw, steer] : cases) EXPECT_NEAR(StickSteer(raw), steer, 1e-3) << raw;
    EXPECT_EQ(StickSteer(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST_F(KeysTest, AKeyTappedBetweenTwoFramesSteersOneFrameAndCommandsAreSeenOnce) {
    // Press and release both come before the frame begins, so the held state alone would show
    // nothing: the press has to be remembered until one frame has seen it.
    In().SetKey(Key::Right, true);
    In().SetKey(Key::Right, false);
    In().SetKey(Key::Enter, true);
    In().BeginFrame();
    EXPECT_EQ(In().SteerAxis(), 1);
    EXPECT_TRUE(In().WasPressed(Command::Confirm));
    EXPECT_FALSE(In().WasPressed(Command::Pause));
    In().BeginFrame();
    EXPECT_EQ(In().SteerAxis(), 0);
    EXPECT_FALSE(In().WasPressed(Command::Confirm)) << "Enter is still held, not pressed again";
}

TEST_F(KeysTest, TheWindowGoingAwayLetsGoOfKeysStickAndTouches) {
    In().SetKey(Key::Left, true);
    In().SetStick(1);
    In().Press(0, {10, 10});
    In().BeginFrame();
    // Nothing is released by hand here; going away must clear the held key, the stick and the
    // touch by itself.
    In().SetWindowAway(true);
    In().BeginFrame();
    EXPECT_TRUE(In().IsWindowAway());
    EXPECT_EQ(In().SteerAxis(), 0);
    EXPECT_EQ(In().TouchCount(), 0);
}

TEST_F(KeysTest, KeyNamesRoundTripAndUnknownNamesAreRefused) {
    // Relies on the key values running from 0 to kKeyCount - 1 without gaps. Names match exactly,
    // so "Left" is refused although Key::Left exists.
    for (int i = 0; i < kKeyCount; ++i)
        EXPECT_EQ(KeyFromName(KeyName(static_cast<Key>(i))), static_cast<Key>(i));
    EXPECT_EQ(KeyFromName("Left"), std::nullopt);
    EXPECT_EQ(KeyFromName(""), std::nullopt);
}

// The window's keys, through SDL's dummy video driver.
class WindowKeysTest : public KeysTest {
protected:
    void SetUp() override {
        // SDL's video subsystem has to be up before the tests pump events; TearDown undoes the two
        // steps in reverse order.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        KeysTest::SetUp();
    }
    void TearDown() override {
        KeysTest::TearDown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Within this fixture and its tests the name Key means this function and hides the enum. The
    // event is only queued here and has no effect until PumpWindowEvents runs.
    static void Key(SDL_Keycode sym, bool down, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    static void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }
};

TEST_F(WindowKeysTest, ArrowsAndLettersSteerUnlessAFieldTakesTheLetters) {
    Key(SDLK_a, true);
    PumpWindowEvents();
    In().BeginFrame();
    EXPECT_EQ(In().SteerAxis(), -1);
    // This release waits in the queue until the next pump, when text entry is already wanted. It
    // must still count, or the held A would cancel the right arrow and the axis would read 0.
    Key(SDLK_a, false);

    In().SetTextEntryWanted(true);
    Key(SDLK_d, true);
    Key(SDLK_p, true);
    Key(SDLK_RIGHT, true);
    PumpWindowEvents();
    In().BeginFrame();
    EXPECT_EQ(In().SteerAxis(), 1) << "the arrow still steers";
    EXPECT_FALSE(In().WasPressed(Command::Pause)) << "p is typed, not a pause";
}

// The pad's events as SDL's game controller layer names them, whatever the pad.
TEST_F(WindowKeysTest, APadsStickSteersPastItsDeadZoneAndItsButtonsAreKeys) {
    // Sends one stick position through a whole pump and frame. Over a range of 32768, 20480 is
    // 0.625 and steers 0.5, while 6000 is about 0.18 and falls in the dead zone.
    const auto axis = [](Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        e.caxis.value = value;
        SDL_PushEvent(&e);
        PumpWindowEvents();
        In().BeginFrame();
        return In().SteerAxis();
    };
    EXPECT_EQ(axis(32767), 1);
    EXPECT_EQ(axis(-32768), -1);
    EXPECT_EQ(axis(6000), 0) << "inside the dead zone";
    EXPECT_NEAR(axis(20480), 0.5f, 1e-3);
    // Centres the stick again, or its 0.5 would be added to the pad button's -1 below.
    axis(0);

    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    SDL_PushEvent(&e);
    // The same event can be changed and pushed again because SDL copies it into its queue.
    e.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    SDL_PushEvent(&e);
    PumpWindowEvents();
    In().BeginFrame();
    EXPECT_EQ(In().SteerAxis(), -1);
    EXPECT_TRUE(In().WasPressed(Command::Pause));
}

TEST_F(WindowKeysTest, F11AndAltEnterAskForFullscreenAndAltEnterIsNoConfirm) {
    Key(SDLK_F11, true);
    EXPECT_TRUE(PumpWindowEvents().toggleFullscreen);
    Key(SDLK_RETURN, true, KMOD_LALT);
    EXPECT_TRUE(PumpWindowEvents().toggleFullscreen);
    In().BeginFrame();
    EXPECT_FALSE(In().WasPressed(Command::Confirm));
    // The chord must not reach a text field as an Enter either.
    EXPECT_TRUE(In().EditKeys().empty());
    // Let go first, so that the plain Enter that follows is a new press.
    Key(SDLK_RETURN, false, KMOD_LALT);
    Key(SDLK_RETURN, true);
    EXPECT_FALSE(PumpWindowEvents().toggleFullscreen);
    In().BeginFrame();
    EXPECT_TRUE(In().WasPressed(Command::Confirm));
}

TEST_F(WindowKeysTest, FocusLostMinimisedAndHiddenMakeTheWindowAwayAndTheirOppositesBringItBack) {
    const std::pair<Uint8, Uint8> pairs[] = {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                                             {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                                             {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}};
    for (auto [away, back] : pairs) {
        Window(away);
        PumpWindowEvents();
        EXPECT_TRUE(In().IsWindowAway()) << int(away);
        Window(back);
        PumpWindowEvents();
        EXPECT_FALSE(In().IsWindowAway()) << int(away);
    }
}

// A browser runs no frames while its tab is hidden: hidden and shown arrive between the same two frames.
TEST_F(WindowKeysTest, AWindowAwayAndBackBetweenTwoFramesIsAwayForOneFrame) {
    PumpWindowEvents();  // the window's opening, where focus lost and found again is no trip away
    // All four events are handled in one pump and end with the window back. The trip still has to
    // be seen, so the return is held over to the next pump.
    Window(SDL_WINDOWEVENT_HIDDEN);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_SHOWN);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    PumpWindowEvents();
    EXPECT_TRUE(In().IsWindowAway());
    PumpWindowEvents();
    EXPECT_FALSE(In().IsWindowAway());
    // Away again in the pump it was to come back in: it stays away.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    PumpWindowEvents();
    // The return held over from the last pump is due now, but this newer loss of focus overrides
    // it.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    PumpWindowEvents();
    EXPECT_TRUE(In().IsWindowAway());
}

}  // namespace
}  // namespace platform::test
