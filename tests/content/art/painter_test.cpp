#include "content/art/painter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/render/picture_cache.h"
#include "platform/render/sprite.h"
#include "support/temp_dir.h"

namespace {

using content::art::Painter;
using platform::Color;
using platform::Vec2;

// A picture is painted a band of rows at a time; rows on either side of a band's edge come out as their
// place in the picture says: a vertical gradient over 40 rows reads (row + 0.5) / 40 of the way down.
TEST(PainterTest, RowsAcrossBandsKeepTheirPlace) {
    Painter p(3, 40);
    p.Fill([](Vec2) { return -1.0f; },
           content::art::LinearGradient({0, 0}, {0, 40}, {0, 0, 0, 1}, {1, 1, 1, 1}));
    // A small disc on the middle column where rows 15 and 16 meet: the second layer covers both by half.
    p.Fill(content::art::Circle({1.5f, 16}, 0.5f), Color{1, 0, 0, 1});
    const platform::Bitmap b = p.Finish();
    const struct {
        int row;
        std::uint8_t grey;
        std::uint8_t middleRed;  // half the disc's red over the grey
    } rows[] = {{0, 3, 3},      {14, 92, 92},   {15, 99, 177},  {16, 105, 180},
                {17, 112, 112}, {31, 201, 201}, {32, 207, 207}, {39, 252, 252}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(b.At(0, r.row), (platform::Rgba8{r.grey, r.grey, r.grey, 255}));
        EXPECT_EQ(b.At(1, r.row).r, r.middleRed);
    }
}

// Deep inside a shape the walk asks the shape once for a run of pixels; each still takes its own paint.
TEST(PainterTest, PixelsDeepInsideAFillTakeTheirOwnPaint) {
    Painter p(64, 3);
    p.Fill(content::art::RoundBox({32, 1.5f}, {100, 100}, 4),
           content::art::LinearGradient({0, 0}, {64, 0}, {0, 0, 0, 1}, {1, 1, 1, 1}));
    const platform::Bitmap b = p.Finish();
    for (int x = 1; x < 64; ++x) {
        SCOPED_TRACE(x);
        EXPECT_GT(b.At(x, 1).r, b.At(x - 1, 1).r);
    }
}

// Painted a band at a time, with a finish at any point, a picture comes out as painted at once; a finished
// painting starts afresh.
TEST(PainterTest, APaintingInBandsIsThePictureAtOnce) {
    Painter p(30, 40);
    p.Fill([](Vec2) { return -1.0f; },
           content::art::LinearGradient({0, 0}, {0, 40}, {0, 0, 0, 1}, {1, 1, 1, 1}));
    p.Glow(content::art::Circle({15, 16}, 5), 4, Color{1, 0, 0, 1});
    const platform::Bitmap whole = p.Finish();
    const auto same = [&](const platform::Bitmap& b) {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 30; ++x)
                if (b.At(x, y) != whole.At(x, y)) return false;
        return true;
    };
    for (int bandsFirst : {0, 1, 2, 3, 9}) {
        SCOPED_TRACE(bandsFirst);
        content::art::Painting painting(p);
        for (int i = 0; i < bandsFirst; ++i) static_cast<void>(painting.PaintBand());
        EXPECT_TRUE(same(painting.Finish()));
        EXPECT_TRUE(same(painting.Finish())) << "again, from the start";
    }
}

// A painted sprite goes to the picture cache; a later run reads it from there rather than painting it, and a
// spoiled file is painted again. Each run is a sprite registered afresh, as a launch registers them all.
TEST(PainterTest, APaintedSpriteIsReadBackByTheNextRunAndASpoiledOneIsPaintedAgain) {
    testing_support::TempDir dir;
    platform::PictureCache::Use(dir.Path(), "build-1");
    const auto painting = [](Color c) {
        Painter p(24, 16);
        p.Fill(content::art::Circle({12, 8}, 6), c);
        return p;
    };
    const auto run = [&](Color c) {
        content::art::RegisterSprite("test_cached_disc", painting(c), 1);
        return platform::Sprite("test_cached_disc").Asset()->Pixels();
    };
    const platform::Bitmap red = painting({1, 0, 0, 1}).Finish();

    EXPECT_EQ(run({1, 0, 0, 1}).At(12, 8), red.At(12, 8));
    // The same build's painting is taken as it was kept: a blue painter shows the kept red.
    EXPECT_EQ(run({0, 0, 1, 1}).At(12, 8), red.At(12, 8));

    std::ofstream(dir.File("test_cached_disc.pixels"), std::ios::binary | std::ios::trunc) << "PLMPIC01";
    const platform::Bitmap blue = painting({0, 0, 1, 1}).Finish();
    EXPECT_EQ(run({0, 0, 1, 1}).At(12, 8), blue.At(12, 8)) << "a spoiled file is painted again";
    EXPECT_EQ(run({1, 0, 0, 1}).At(12, 8), blue.At(12, 8)) << "and kept again";
    platform::PictureCache::Use("", "");
}

}  // namespace
