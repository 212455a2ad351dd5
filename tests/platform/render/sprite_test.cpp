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
    // The registered drawing counts into this fixture: let no queued job outlive it.
    void TearDown() override {
        backlog::Work(60);
        RenderTest::TearDown();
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

// A renderer that keeps the picture on the graphics card lets the pixels go; whoever asks again gets them
// drawn again, and the spare time does not draw again what was drawn once.
TEST_F(LazySpriteTest, APictureLetGoIsDrawnAgainOnlyWhenAskedFor) {
    static_cast<void>(sprite.Asset()->Pixels());
    sprite.Asset()->ReleasePixels();
    backlog::Work(60);
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(sprite.Asset()->Pixels().At(199, 99), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(drawings, 2);
}

TEST_F(LazySpriteTest, APictureGivenAsPixelsIsNeverLetGo) {
    Bitmap b(2, 2);
    b.Set(1, 1, {0, 255, 0, 255});
    const Sprite given = SpriteRegistry::Register("test_given", std::move(b), 100);
    given.Asset()->ReleasePixels();
    EXPECT_EQ(given.Asset()->Pixels().At(1, 1), (Rgba8{0, 255, 0, 255}));
}

// A large picture's drawing is spread over the spare time in slices, one a job, each queued after what
// waits already; then it is drawn once. Drawn on demand, it needs no slices.
TEST(SlicedSpriteTest, TheSpareTimeTakesTheSlicesOneAJobThenDraws) {
    backlog::Work(60);
    for (const bool askedFirst : {false, true}) {
        SCOPED_TRACE(askedFirst);
        std::string done;
        int slices = 0;
        const Sprite sprite = SpriteRegistry::Register(
            askedFirst ? "test_sliced_asked" : "test_sliced", 4, 4, 100,
            [&] {
                done += "draw ";
                return Bitmap(4, 4);
            },
            [&] {
                done += "slice ";
                return ++slices < 3;
            });
        backlog::Add([&] { done += "other "; });
        if (askedFirst) static_cast<void>(sprite.Asset()->Pixels());
        backlog::Work(60);
        EXPECT_EQ(done, askedFirst ? "draw other " : "slice other slice slice draw ");
    }
}

}  // namespace
}  // namespace platform::test
