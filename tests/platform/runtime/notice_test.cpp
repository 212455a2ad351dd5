#include "platform/runtime/notice.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/bitmap.h"
#include "platform/render/render_target.h"
#include "platform/render/screen.h"
#include "platform/services/ad_overlay_layout.h"
#include "platform/services/services_fixture.h"

namespace {

using platform::Rgba8;

class NoticeTest : public testing_support::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        platform::Screen::SetWindowSize(540, 960);
        target = platform::RenderTarget::CreateSoftware(540, 960);
        ASSERT_TRUE(target);
        notice.Show("Progress could not be saved");
    }
    // The notice alone over a green picture: whether the pixel at y (window points) is the notice's strip.
    bool StripAt(bool withAdvert, int y) {
        target->Clear({0, 1, 0, 1});
        notice.Draw(*target, withAdvert);
        return target->ReadPixels().At(3, y).g < 200;
    }

    std::unique_ptr<platform::RenderTarget> target;
    platform::Notice notice;
};

// Along the bottom edge, a thin strip; with the banner strip showing there, over the whole banner, so the two
// texts never run over each other; back to the thin strip while the advert is not drawn (a pause screen).
TEST_F(NoticeTest, TheStripCoversTheBannerRatherThanPartOfIt) {
    const int thinTop = 960 - 960 / 24;
    EXPECT_TRUE(StripAt(true, 957));
    EXPECT_FALSE(StripAt(true, thinTop - 3));

    Set("ads.loadSeconds", "0");
    platform::Services::Ads().Initialize("4012345", false);
    Frames();
    platform::Services::Ads().ShowBanner("Banner");
    ASSERT_TRUE(Local().ads.Banner().visible);
    const int bannerTop =
        static_cast<int>(platform::LayOutBanner({540, 960}, platform::BannerPosition::BottomCenter).y);
    ASSERT_LT(bannerTop, thinTop - 3);
    for (int y : {bannerTop + 2, thinTop - 3, 957}) EXPECT_TRUE(StripAt(true, y)) << "banner row " << y;
    EXPECT_FALSE(StripAt(true, bannerTop - 3));
    EXPECT_FALSE(StripAt(false, thinTop - 3));
}

}  // namespace
