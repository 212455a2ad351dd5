// The skies behind the level (tall gradients, stretched over the view: the day's, and the later tiers' dawn,
// dusk and night) and three clouds.
#include <utility>

#include "content/art/art.h"
#include "content/art/painter.h"

namespace content::art {

void RegisterSceneryArt() {
    using platform::Color;
    const struct {
        const char* name;
        Color top;
        Color bottom;
    } skies[] = {
        {"sky_gradient", Color::Bytes(70, 150, 235), Color::Bytes(190, 228, 255)},
        {"sky_dawn", Color::Bytes(96, 140, 220), Color::Bytes(255, 206, 170)},
        {"sky_dusk", Color::Bytes(64, 72, 150), Color::Bytes(244, 150, 120)},
        {"sky_night", Color::Bytes(16, 22, 60), Color::Bytes(70, 70, 140)},
    };
    for (const auto& sky : skies) {
        // The colour changes only with y, so 16 columns are enough however wide the sky is
        // stretched.
        Painter p(16, 256);
        // A distance of -1 everywhere puts each pixel a full pixel inside the shape, so the border
        // rows and columns are covered completely, with no soft edge to show when the picture is
        // stretched.
        p.Fill([](Vec2) { return -1.0f; }, LinearGradient({0, 0}, {0, 256}, sky.top, sky.bottom));
        RegisterSprite(sky.name, std::move(p), kWorldPixelsPerUnit);
    }
    const struct {
        const char* name;
        float width;
        float height;
    } clouds[] = {{"cloud_1", 240, 110}, {"cloud_2", 200, 120}, {"cloud_3", 250, 96}};
    for (const auto& c : clouds) {
        Painter p(256, 128);
        const Shape cloud = Cloud({128, 64}, c.width, c.height);
        // The gradient spans the cloud's own height about the middle row, 64: for cloud_1, 110
        // high, it runs from y = 9 to y = 119.
        p.Fill(cloud, LinearGradient({0, 64 - c.height * 0.5f}, {0, 64 + c.height * 0.5f}, Color{1, 1, 1, 1},
                                     Color::Bytes(214, 226, 242)));
        RegisterSprite(c.name, std::move(p), kWorldPixelsPerUnit);
    }
}

}  // namespace content::art
