#include <gtest/gtest.h>

#include "designer_fixture.h"
#include "platform/ui/button.h"

namespace {

class DesignPlayTest : public DesignerFixture {
protected:
    [[nodiscard]] bool BannerShows() const { return platform::Services::Local().ads.Banner().visible; }
};

// Long enough for the banner placement to be ready, a design play shows no banner over its way back, and
// none follows the designer back to its own screen.
TEST_F(DesignPlayTest, NoBannerCoversTheWayBackOrTheDesigner) {
    Get<platform::Button>("Canvas/Play").Click();
    Frames(180);
    ASSERT_EQ(app_->CurrentScene().Name(), "Main");
    EXPECT_FALSE(BannerShows());

    Get<platform::Button>("Canvas/BackToDesigner").Click();
    Frames(60);
    ASSERT_EQ(app_->CurrentScene().Name(), kLevelDesignerScene);
    EXPECT_FALSE(BannerShows());
}

}  // namespace
