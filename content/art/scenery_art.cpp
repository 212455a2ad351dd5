// The sky behind the level (a tall gradient, stretched over the view) and three clouds.
#include "content/art/art.h"
#include "content/art/painter.h"
#include "platform/render/sprite.h"

namespace content::art {

void RegisterSceneryArt() {
    using platform::Color;
    {
        Painter p(16, 256);
        p.Fill([](Vec2) { return -1.0f; },
               LinearGradient({0, 0}, {0, 256}, Color::Bytes(70, 150, 235), Color::Bytes(190, 228, 255)));
        platform::SpriteRegistry::Register("sky_gradient", p.Finish(), kWorldPixelsPerUnit);
    }
    const struct {
        const char* name;
        float width;
        float height;
    } clouds[] = {{"cloud_1", 240, 110}, {"cloud_2", 200, 120}, {"cloud_3", 250, 96}};
    for (const auto& c : clouds) {
        Painter p(256, 128);
        const Shape cloud = Cloud({128, 64}, c.width, c.height);
        p.Fill(cloud, LinearGradient({0, 64 - c.height * 0.5f}, {0, 64 + c.height * 0.5f}, Color{1, 1, 1, 1},
                                     Color::Bytes(214, 226, 242)));
        platform::SpriteRegistry::Register(c.name, p.Finish(), kWorldPixelsPerUnit);
    }
}

}  // namespace content::art
