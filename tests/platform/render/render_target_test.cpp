#include "platform/render/render_target.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/render/picture_cache.h"
#include "platform/render/render_fixture.h"
#include "support/temp_dir.h"

namespace platform::test {
namespace {

// A picture of w × h pixels whose colour follows `colour` from pixel to pixel.
template <class Colour>
Sprite Painted(const std::string& name, int w, int h, Colour colour) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.Set(x, y, colour(x, y));
    return SpriteRegistry::Register(name, std::move(b));
}

// A picture drawn partly past a small target's edges shows, pixel for pixel, what the same drawing shows
// where it fits whole: on a target larger by a margin on every side, with everything moved by the margin.
// Inside a clip it shows the same within the clip and nothing outside it.
class PastTheEdgeTest : public RenderTest {
protected:
    static constexpr int kSmall = 100;
    static constexpr float kMargin = 150;
    static constexpr Color kBackground{0.1f, 0.2f, 0.3f, 1};

    struct Case {
        const char* what;
        Vec2 topLeft;
        Vec2 size;
        Color tint;
        const ScreenRect* clip;
    };

    static Bitmap Drawn(const Sprite& sprite, const Case& c, int side, float shift, const ScreenRect* clip) {
        auto target = RenderTarget::CreateSoftware(side, side);
        target->Clear(kBackground);
        target->SetClip(clip);
        SpriteDraw d;
        d.center = {c.topLeft.x + shift + c.size.x * 0.5f, c.topLeft.y + shift + c.size.y * 0.5f};
        d.size = c.size;
        d.tint = c.tint;
        target->DrawSprite(*sprite.Asset(), d);
        return target->ReadPixels();
    }

    static void ExpectSameAsWhole(const Sprite& sprite, const Case& c) {
        SCOPED_TRACE(c.what);
        const Bitmap small = Drawn(sprite, c, kSmall, 0, c.clip);
        const Bitmap large = Drawn(sprite, c, kSmall + 2 * static_cast<int>(kMargin), kMargin, nullptr);
        const Rgba8 background = Drawn(sprite, {"", {0, 0}, {0, 0}, {}, nullptr}, 1, 0, nullptr).At(0, 0);
        // SDL truncates where a picture starts, toward zero: a shift can move it by a pixel less.
        const int dx = static_cast<int>(c.topLeft.x + kMargin) - static_cast<int>(c.topLeft.x);
        const int dy = static_cast<int>(c.topLeft.y + kMargin) - static_cast<int>(c.topLeft.y);
        int differing = 0;
        for (int y = 0; y < kSmall; ++y)
            for (int x = 0; x < kSmall; ++x) {
                const bool shown = !c.clip || c.clip->Contains({x + 0.5f, y + 0.5f});
                differing += !(small.At(x, y) == (shown ? large.At(x + dx, y + dy) : background));
            }
        EXPECT_EQ(differing, 0);
    }
};

TEST_F(PastTheEdgeTest, StretchedPicturesShowTheirWholeDrawingsPixels) {
    const Sprite sky = Painted("test_sky", 16, 256, [](int, int y) {
        return Rgba8{static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(255 - y), 90, 255};
    });
    const Sprite across = Painted("test_across", 16, 64, [](int x, int y) {
        return Rgba8{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 4), 40, 255};
    });
    const Sprite faint = Painted("test_faint_sky", 16, 64, [](int, int y) {
        return Rgba8{200, static_cast<std::uint8_t>(y * 4), 60, 128};
    });
    const ScreenRect band{10, 20, 60, 50};
    const Case cases[] = {
        {"past every edge", {-12, -24}, {124, 148}, {1, 1, 1, 1}, nullptr},
        {"past the top only, at fractions", {3.6f, -7.3f}, {90.5f, 103.7f}, {1, 1, 1, 1}, nullptr},
        {"past the bottom and right", {40, 30}, {80, 90}, {1, 1, 1, 1}, nullptr},
        {"tinted", {-12, -24}, {124, 148}, {0.5f, 0.8f, 1, 1}, nullptr},
        {"half transparent", {-12, -24}, {124, 148}, {1, 1, 1, 0.5f}, nullptr},
        {"inside a clip", {-12, -24}, {124, 148}, {1, 1, 1, 1}, &band},
        {"at its own height", {-12, -24}, {124, 256}, {1, 1, 1, 1}, nullptr},
    };
    for (const Case& c : cases) {
        ExpectSameAsWhole(sky, c);
        ExpectSameAsWhole(across, c);
        ExpectSameAsWhole(faint, c);
    }
}

// Software drawing keeps a sprite's pixels only where it bakes tints from them: drawn untinted only, the
// sprite lets them go while the picture cache can give them back (each new target has them drawn again);
// once drawn tinted, it keeps them for the tints to come. Without the cache it keeps them all along.
TEST(SoftwarePixelsTest, KeptOnlyForTintsOrWithoutThePictureCache) {
    const struct {
        bool cacheOn;
        int drawnAfterUntinted;  // times drawn once two targets drew it untinted
        int drawnAfterTinted;    // and once two more drew it in two tints
    } cases[] = {{true, 2, 3}, {false, 1, 1}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cacheOn);
        testing_support::TempDir dir;
        PictureCache::Use(c.cacheOn ? dir.Path() : "", "build-1");
        auto drawn = std::make_shared<int>(0);
        const Sprite sprite =
            SpriteRegistry::Register("test_counted_" + std::to_string(n++), 8, 8, 100, [drawn] {
                ++*drawn;
                Bitmap b(8, 8);
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x)
                        b.Set(x, y, {200, 100, static_cast<std::uint8_t>(x * 30), 255});
                return b;
            });
        const auto draw = [&sprite](Color tint) {
            auto target = RenderTarget::CreateSoftware(20, 20);
            SpriteDraw d;
            d.center = {10, 10};
            d.size = {8, 8};
            d.tint = tint;
            target->DrawSprite(*sprite.Asset(), d);
            return target->ReadPixels().At(10, 10);
        };
        const Rgba8 plain = draw({1, 1, 1, 1});
        EXPECT_EQ(draw({1, 1, 1, 1}), plain) << "drawn again alike";
        EXPECT_EQ(*drawn, c.drawnAfterUntinted);
        draw({0.5f, 1, 1, 1});
        draw({1, 0.5f, 1, 1});
        EXPECT_EQ(*drawn, c.drawnAfterTinted);
        PictureCache::Use("", "");
    }
}

}  // namespace
}  // namespace platform::test
