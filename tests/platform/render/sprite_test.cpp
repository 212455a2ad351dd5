#include "platform/render/sprite.h"

#include <gtest/gtest.h>

#include "platform/core/backlog.h"
#include "platform/render/render_fixture.h"
#include "platform/render/sprite_renderer.h"

namespace platform::test {
namespace {

// A sprite registered as the way to draw it: a plain 200 × 100 picture that counts its drawings.
class LazySpriteTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        backlog::Work(60);
        sprite = SpriteRegistry::Register("test_lazy", 200, 100, 100, [this] {
            ++drawings;
            Bitmap b(200, 100);
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 200; ++x) b.Set(x, y, {255, 0, 0, 255});
            return b;
        });
    }
    Sprite sprite;
    int drawings = 0;
};

TEST_F(LazySpriteTest, IsDrawnOnceWhenFirstShownAndItsSizeIsKnownBefore) {
    EXPECT_EQ(sprite.Size(), (Vec2{2, 1}));
    EXPECT_EQ(sprite.PixelWidth(), 200);
    EXPECT_EQ(sprite.PixelHeight(), 100);
    EXPECT_EQ(drawings, 0) << "nothing asked for the picture yet";

    MainCamera().backgroundColor = Color::Bytes(0, 0, 255);
    scene.CreateObject("box").AddComponent<SpriteRenderer>(sprite, Color{}, 0);
    const Bitmap shot = DrawnWorld();
    EXPECT_EQ(shot.At(270, 480), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(shot.At(270, 480 - 60), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(drawings, 1);

    backlog::Work(60);
    static_cast<void>(DrawnWorld());
    EXPECT_EQ(drawings, 1) << "the backlog and a second renderer find it drawn";
}

TEST_F(LazySpriteTest, TheBacklogDrawsWhatNothingAskedFor) {
    backlog::Work(60);
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(sprite.Asset()->Pixels().At(199, 99), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(drawings, 1);
}

}  // namespace
}  // namespace platform::test
