/*
 * Plays adverts through Services::Ads() and checks what listeners hear and what the overlay state
 * shows. A test sets its settings, initialises the service, asks for an advert and moves time on
 * with Frames(); the notifications arrive during those frames, not inside the call, and a Recorder
 * keeps them as text. The state behind the card, the banner and the skip button is read straight
 * from Local().ads. The last tests turn to touches and layout, which depend on the window size
 * held by Screen, so that size is put back to 540 by 960 afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/render/screen.h"
#include "platform/services/ad_overlay_layout.h"
#include "services_fixture.h"
#include "support/case_name.h"

namespace {

using platform::AdResult;
using platform::Services;

// Writes every notification down as one line of text.
class Recorder : public platform::AdsListener {
public:
    void OnAdsReady(const std::string& p) override { Note("ready " + p); }
    void OnAdsError(const std::string& message) override { Note("error " + message); }
    void OnAdsStarted(const std::string& p) override { Note("started " + p); }
    void OnAdsFinished(const std::string& p, AdResult r) override {
        // The result is written as its enum number: in the cases below 0 is a failed advert, 1 a
        // skipped one and 2 one watched to the end.
        Note("finished " + p + " " + std::to_string(static_cast<int>(r)));
    }
    // The line is stored before the callback runs, so a listener that removes itself in onNote
    // still holds the line that set it off.
    void Note(const std::string& line) {
        heard.push_back(line);
        if (onNote) onNote();
    }

    std::vector<std::string> heard;
    // Empty unless a test sets it, hence the check in Note: calling an empty std::function throws.
    std::function<void()> onNote;
};

class AdsTest : public testing_support::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Joins after the base has reset the services and before any listener a test adds, so it
        // comes first in the order of notification.
        Services::Ads().AddListener(listener);
    }
    // Screen outlives a test, so a size set by one would carry over into the next. The base resets
    // the services while listener still exists, as gtest destroys the fixture only after TearDown.
    void TearDown() override {
        platform::Screen::SetWindowSize(540, 960);
        ServicesTest::TearDown();
    }
    // Initialised and loaded, with the notifications so far forgotten.
    void Loaded() {
        Set("ads.loadSeconds", "0");
        Services::Ads().Initialize("4012345", false);
        // Even a load of 0 seconds needs this frame before the placements are ready.
        Frames();
        // Forgets the lines of this listener alone; a second Recorder added before Loaded() keeps
        // its ready lines until its test clears them.
        listener.heard.clear();
    }
    static const platform::AdOverlayState& Overlay() { return Local().ads.Overlay(); }

    Recorder listener;
};

TEST_F(AdsTest, PlacementsBecomeReadyAfterTheLoad) {
    Services::Ads().Initialize("4012345", false);
    // 59 frames are 0.983 s and the 61 reached below are 1.017 s, which brackets a load of one
    // second. Frame 60 is left unchecked, since a sum of 1/60 in floats can land just under or
    // just over the second.
    Frames(59);
    EXPECT_FALSE(Services::Ads().IsReady("SecondChance"));
    EXPECT_TRUE(listener.heard.empty());
    Frames(2);
    EXPECT_TRUE(Services::Ads().IsReady("SecondChance"));
    EXPECT_TRUE(Services::Ads().IsReady("GetExtraStarsAfterLevelCompletion"));
    EXPECT_TRUE(Services::Ads().IsReady("Banner"));
    EXPECT_FALSE(Services::Ads().IsReady("video")) << "no such placement";
    // Comparing whole vectors fixes the order of the placements as well as their number.
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"ready SecondChance", "ready GetExtraStarsAfterLevelCompletion",
                                        "ready Banner"}));
}

TEST_F(AdsTest, ZeroLoadStillWaitsForTheFrameLoop) {
    Set("ads.loadSeconds", "0");
    Services::Ads().Initialize("4012345", false);
    EXPECT_FALSE(Services::Ads().IsReady("SecondChance"));
    Frames();
    EXPECT_TRUE(Services::Ads().IsReady("SecondChance"));
}

TEST_F(AdsTest, NotReadyByTheSettingStaysUnready) {
    Set("ads.ready", "false");
    Services::Ads().Initialize("4012345", false);
    // Ten seconds, far beyond the load of about one second, so a late notification would be
    // caught.
    Frames(600);
    EXPECT_FALSE(Services::Ads().IsReady("SecondChance"));
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(AdsTest, InitialisingAgainLoadsNothingNew) {
    Services::Ads().Initialize("4012345", false);
    Frames(30);
    // The same identifier again, halfway through the load, is accepted without a warning; only a
    // different one is refused.
    Services::Ads().Initialize("4012345", false);
    EXPECT_TRUE(warnings.empty());
    Services::Ads().Initialize("9999999", false);
    EXPECT_EQ(warnings.size(), 1u) << "another game identifier is refused";
    Frames(120);
    EXPECT_EQ(listener.heard.size(), 3u) << "one ready notification per placement";
}

struct ShowCase {
    const char* name;
    const char* result;  // the setting ads.result
    // The frames of the test count from 1, so -1 matches none of them and skip is not pressed.
    int skipAtFrame;     // manual: press skip after this many frames; -1 watches to the end
    std::vector<std::string> heard;
    int frames;  // until the last notification
};

class AdsShowTest : public AdsTest, public ::testing::WithParamInterface<ShowCase> {};

// Runs all frames but the last, checks that something is still to come, then runs the last one and
// expects the full list. For ManualSkipped skip is pressed after frame 60 and the end is heard on
// frame 61; with frames at 1 the loop does not run at all.
TEST_P(AdsShowTest, NotifiesInOrderOnTheFrameLoop) {
    const ShowCase& c = GetParam();
    Set("ads.result", c.result);
    Loaded();
    Services::Ads().Show("SecondChance", listener);
    EXPECT_TRUE(listener.heard.empty()) << "nothing inside Show";
    for (int frame = 1; frame < c.frames; ++frame) {
        Frames();
        if (frame == c.skipAtFrame) Local().ads.PressSkip();
    }
    // Fewer lines rather than none, because a manual advert may have reported its start long
    // before its end.
    EXPECT_LT(listener.heard.size(), c.heard.size()) << "not before its time";
    Frames();
    EXPECT_EQ(listener.heard, c.heard);
    EXPECT_FALSE(Overlay().showing);
    Frames(600);
    EXPECT_EQ(listener.heard, c.heard) << "nothing more";
}

// The settings finished, skipped and failed end the advert on the first frame after Show; a manual
// one lasts 300 frames, which is 5 s, unless skipped. A failure reports an error in place of the
// start, yet still closes with a finished line, so a requester can wait for that line in every
// case here.
INSTANTIATE_TEST_SUITE_P(
    Results, AdsShowTest,
    ::testing::Values(
        ShowCase{"Finished", "finished", -1, {"started SecondChance", "finished SecondChance 2"}, 1},
        ShowCase{"Skipped", "skipped", -1, {"started SecondChance", "finished SecondChance 1"}, 1},
        ShowCase{"Failed",
                 "failed",
                 -1,
                 {"error the advert of \"SecondChance\" failed to play", "finished SecondChance 0"},
                 1},
        ShowCase{"ManualWatched", "manual", -1, {"started SecondChance", "finished SecondChance 2"}, 300},
        ShowCase{"ManualSkipped", "manual", 60, {"started SecondChance", "finished SecondChance 1"}, 61}),
    testing_support::CaseName());

TEST_F(AdsTest, TheCardCountsDownWhileItShows) {
    Loaded();
    Services::Ads().Show("GetExtraStarsAfterLevelCompletion", listener);
    EXPECT_TRUE(Overlay().showing) << "the card covers the screen from the frame of the click";
    EXPECT_EQ(Overlay().placement, "GetExtraStarsAfterLevelCompletion");
    Frames(120);
    // 120 frames are 2 s of the card's 5 s. The tolerance of 0.02 s is a little more than one
    // frame.
    EXPECT_NEAR(Overlay().secondsLeft, 3.0f, 0.02f);
    Local().ads.PressSkip();
    EXPECT_TRUE(Overlay().skipPressed);
    EXPECT_TRUE(Overlay().showing) << "closes on the frame loop";
    Frames();
    EXPECT_FALSE(Overlay().showing);
}

// Covers two refusals: a placement that has not loaded, and a second request while a card is up.
// Both answer on the next frame with an error followed by result 0, and the second leaves the
// running advert alone.
TEST_F(AdsTest, ARefusedShowAnswersFailed) {
    Services::Ads().Show("SecondChance", listener);
    Frames();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"error placement \"SecondChance\" is not ready",
                                                        "finished SecondChance 0"}));
    Loaded();
    Recorder second;
    // Added after the load, so it has no ready lines and its list holds the refusal alone.
    Services::Ads().AddListener(second);
    Services::Ads().Show("SecondChance", listener);
    Services::Ads().Show("GetExtraStarsAfterLevelCompletion", second);
    Frames();
    EXPECT_EQ(second.heard, (std::vector<std::string>{"error an advert is already showing",
                                                      "finished GetExtraStarsAfterLevelCompletion 0"}));
    EXPECT_TRUE(Overlay().showing) << "the first advert plays on";
    // A local Recorder dies at the end of the test, before TearDown resets the services, so it has
    // to leave the list first.
    Services::Ads().RemoveListener(second);
}

TEST_F(AdsTest, OnlyTheRequesterHearsItsAdvert) {
    Set("ads.result", "finished");
    Recorder other;
    Services::Ads().AddListener(other);
    Loaded();
    // Ready notifications go to all listeners, so this one has three lines by now; the start and
    // the end go only to the listener given to Show.
    other.heard.clear();
    Services::Ads().Show("SecondChance", listener);
    Frames();
    EXPECT_EQ(listener.heard.size(), 2u);
    EXPECT_TRUE(other.heard.empty()) << "one watched advert, one reward";
    Services::Ads().RemoveListener(other);
}

TEST_F(AdsTest, AListenerRemovedDuringANotificationHearsNothingMore) {
    Recorder second;
    Services::Ads().AddListener(second);
    // Runs on each of the three ready lines, so the second and third calls remove a listener that
    // has already gone, which must do no harm.
    listener.onNote = [&] { Services::Ads().RemoveListener(second); };
    Recorder self;
    Services::Ads().AddListener(self);
    self.onNote = [&] { Services::Ads().RemoveListener(self); };

    Set("ads.loadSeconds", "0");
    Services::Ads().Initialize("4012345", false);
    Frames();
    EXPECT_EQ(listener.heard.size(), 3u);
    EXPECT_TRUE(second.heard.empty()) << "removed before its turn in the first notification";
    EXPECT_EQ(self.heard, (std::vector<std::string>{"ready SecondChance"})) << "removed itself in its first";
}

TEST_F(AdsTest, ARequesterGoneBeforeTheEndHearsNothing) {
    Loaded();
    {
        Recorder gone;
        Services::Ads().AddListener(gone);
        // The removal below must also cut the tie between the running advert and its requester.
        // The Recorder made after this block may get the same stack address, and a service that
        // remembered only the address would send it the end of this advert.
        Services::Ads().Show("SecondChance", gone);
        Services::Ads().RemoveListener(gone);
    }
    Recorder newcomer;
    Services::Ads().AddListener(newcomer);
    // 400 frames are 6.7 s, past the 5 s the card can last.
    Frames(400);
    EXPECT_TRUE(newcomer.heard.empty()) << "not even one that lives at the same address";
    EXPECT_FALSE(Overlay().showing);
    Services::Ads().RemoveListener(newcomer);
}

TEST_F(AdsTest, TheBannerShowsOnceItsPlacementIsReady) {
    // A refused banner reports an error only, with no finished line as Show gives. Once the
    // placement is ready, the banner is visible straight from the call, without a frame in
    // between.
    Services::Ads().ShowBanner("Banner");
    EXPECT_FALSE(Local().ads.Banner().visible);
    Frames();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"error banner placement \"Banner\" is not ready"}));
    Loaded();
    Services::Ads().SetBannerPosition(platform::BannerPosition::BottomCenter);
    Services::Ads().ShowBanner("Banner");
    EXPECT_TRUE(Local().ads.Banner().visible);
    EXPECT_EQ(Services::Dump()["ads"]["banner"]["position"], "bottomCenter");
    Services::Ads().HideBanner();
    EXPECT_FALSE(Local().ads.Banner().visible);
}

// In a wide window, where the card keeps to the picture area: a touch in the bar beside it, where a card
// stretched over the window would have its skip button, is the card's too and presses nothing.
TEST_F(AdsTest, TheCardTakesTheTouchesAndItsSkipButton) {
    platform::Screen::SetWindowSize(1280, 720);
    const auto layout = platform::LayOutAdOverlay();
    const platform::Vec2 onSkip = layout.skipButton.Center();
    const platform::Vec2 elsewhere = layout.card.Center();
    // At 1280 by 720 this is the point (1049.6, 43.2).
    const platform::Vec2 inTheBar{1280 * 0.82f, 720 * 0.06f};
    using platform::TouchPhase;
    auto touch = [](TouchPhase phase, platform::Vec2 at) { return platform::Touch{0, phase, at, {}}; };

    // With no card up the router returns false, even for a touch ended on the button, and so
    // leaves it to the game.
    EXPECT_FALSE(platform::RouteAdOverlayTouches(Local().ads, {touch(TouchPhase::Ended, onSkip)}, layout));
    Loaded();
    Services::Ads().Show("SecondChance", listener);
    // A touch that only begins on the button is taken but does not press it; the press needs the
    // touch to end there.
    EXPECT_TRUE(platform::RouteAdOverlayTouches(Local().ads, {touch(TouchPhase::Began, onSkip)}, layout));
    for (platform::Vec2 at : {elsewhere, inTheBar})
        EXPECT_TRUE(platform::RouteAdOverlayTouches(Local().ads, {touch(TouchPhase::Ended, at)}, layout));
    EXPECT_FALSE(Overlay().skipPressed);

    platform::Input input;
    // Routing follows BeginFrame and comes before the touches are counted, since it takes them out
    // of the input while the card shows.
    auto frame = [&] {
        input.BeginFrame();
        platform::RouteAdOverlayTouches(Local().ads, input);
    };
    input.Press(0, inTheBar);
    frame();
    EXPECT_EQ(input.TouchCount(), 0) << "the game sees no touch through the card";
    input.Release(0, inTheBar);
    frame();
    EXPECT_FALSE(Overlay().skipPressed) << "a tap in the bar";
    input.Press(0, onSkip);
    frame();
    input.Release(0, onSkip);
    frame();
    EXPECT_TRUE(Overlay().skipPressed) << "a tap on the skip button, in the window as it is";
    // Skip closes the card only on this frame; without it the next touch would still be the
    // card's.
    Frames();
    input.Press(0, onSkip);
    frame();
    EXPECT_EQ(input.TouchCount(), 1) << "once the card is gone the game has its touches back";
}

// The backdrop covers the whole window and the banner runs along its bottom edge, while the card and its skip
// button keep to the picture area's width, the card in its middle, in every shape of window.
TEST(AdOverlayLayoutTest, TheCardKeepsToThePictureAreasWidth) {
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{390, 844}, std::pair{1280, 720},
                               std::pair{400, 1200}, std::pair{2000, 400}}) {
        // Must come first: the viewport and both layouts below are worked out from this size.
        platform::Screen::SetWindowSize(w, h);
        const std::string shape = std::to_string(w) + "x" + std::to_string(h);
        const platform::ScreenRect picture = platform::Screen::Viewport();
        const auto layout = platform::LayOutAdOverlay();
        EXPECT_EQ(layout.screen.width, w) << shape;
        EXPECT_EQ(layout.screen.height, h) << shape;
        for (const auto& box : {layout.card, layout.skipButton}) {
            EXPECT_GE(box.x, picture.x) << shape;
            EXPECT_LE(box.x + box.width, picture.x + picture.width) << shape;
            EXPECT_GE(box.y, 0) << shape;
            EXPECT_LE(box.y + box.height, h) << shape;
        }
        EXPECT_NEAR(layout.card.Center().x, picture.Center().x, 0.5f) << shape;
        // y grows downwards, so the button's lower edge has the smaller value when it lies above
        // the card.
        EXPECT_LT(layout.skipButton.y + layout.skipButton.height, layout.card.y)
            << shape << ": above the card";
        const auto banner =
            platform::LayOutBanner({float(w), float(h)}, platform::BannerPosition::BottomCenter);
        EXPECT_EQ(banner.y + banner.height, h) << shape;
        EXPECT_EQ(banner.width, w) << shape;
    }
    // A plain TEST has no fixture to restore the window size, so it does so itself.
    platform::Screen::SetWindowSize(540, 960);
}

}  // namespace
