/*
 * Draws the advert overlay over a plain green picture and reads single pixels to see what it
 * covers. The set-up makes adverts ready at once, each test brings up a banner, a card or nothing,
 * and a pixel that is no longer green was painted by the overlay.
 */
#include "platform/services/ad_overlay_view.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/bitmap.h"
#include "platform/render/render_target.h"
#include "platform/render/screen.h"
#include "services_fixture.h"
#include "support/null_ads_listener.h"

namespace {

using platform::Services;

// Whether two pixels are the same colour give or take rounding.
bool Near(platform::Rgba8 a, platform::Rgba8 b) {
    // Alpha is left out; only the visible colour is compared.
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

class AdOverlayViewTest : public testing_support::DrawnServicesTest {
protected:
    void SetUp() override {
        DrawnServicesTest::SetUp();
        // Set before the services are initialised, so that loading takes no time and the frames
        // run below leave the adverts ready to show.
        Set("ads.loadSeconds", "0");
        Services::Ads().Initialize("4012345", false);
        Services::Ads().AddListener(listener);
        Frames();
    }
    void TearDown() override {
        // The listener is a member of this test, so it is taken out before it is destroyed.
        Services::Ads().RemoveListener(listener);
        DrawnServicesTest::TearDown();
    }
    platform::Bitmap Draw() {
        // Each drawing starts from green again, so nothing of an earlier picture can be mistaken
        // for the overlay.
        target->Clear(kGame);
        platform::DrawAdOverlay(Local().ads, *target);
        return target->ReadPixels();
    }

    static constexpr platform::Color kGame{0, 1, 0, 1};
    const platform::Rgba8 game = platform::Rgba8::From(kGame);
    testing_support::NullAdsListener listener;
};

TEST_F(AdOverlayViewTest, DrawsNothingWhenNothingShows) {
    const platform::Bitmap picture = Draw();
    EXPECT_TRUE(Near(picture.At(270, 480), game));
    EXPECT_TRUE(Near(picture.At(5, 955), game));
}

TEST_F(AdOverlayViewTest, TheBannerIsAStripAtTheBottom) {
    Services::Ads().ShowBanner("Banner");
    const platform::Bitmap picture = Draw();
    EXPECT_FALSE(Near(picture.At(5, 955), game));
    // The strip must begin below row 890, leaving the game above it visible.
    EXPECT_TRUE(Near(picture.At(5, 890), game));
    EXPECT_TRUE(Near(picture.At(270, 480), game));
}

TEST_F(AdOverlayViewTest, TheCardCoversTheGameAndItsSkipButtonShowsThePress) {
    Services::Ads().Show("SecondChance", listener);
    const platform::Bitmap picture = Draw();
    EXPECT_FALSE(Near(picture.At(5, 955), game)) << "the backdrop covers the whole window";
    EXPECT_FALSE(Near(picture.At(60, 300), picture.At(5, 955))) << "the card stands out from the backdrop";
    const platform::Rgba8 skip = picture.At(370, 31);
    EXPECT_FALSE(Near(skip, picture.At(5, 955)));
    // No frame runs between the two drawings, so a changed colour comes from the press and not
    // from the countdown.
    Local().ads.PressSkip();
    EXPECT_FALSE(Near(Draw().At(370, 31), skip)) << "a pressed skip button looks pressed";
}

}  // namespace
