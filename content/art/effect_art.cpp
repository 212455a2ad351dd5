// Particle pictures: white, so that the effects' colours tint them.
#include <utility>

#include "content/art/art.h"
#include "content/art/painter.h"

namespace content::art {

void RegisterEffectArt() {
    using platform::Color;
    const Color white{1, 1, 1, 1};
    {
        Painter p(32, 32);
        p.Fill(Circle({16, 16}, 14), white);
        RegisterSprite("particle_circle", std::move(p), 32);
    }
    {
        Painter p(32, 32);
        p.Glow(Circle({16, 16}, 2), 14, white);
        RegisterSprite("particle_soft", std::move(p), 32);
    }
    {
        Painter p(16, 16);
        p.Fill(RoundBox({8, 8}, {7, 7}, 1), white);
        RegisterSprite("particle_square", std::move(p), 16);
    }
    {
        Painter p(32, 32);
        p.Fill(Star({16, 16}, 15, 5, 4, -90), white);
        RegisterSprite("particle_star", std::move(p), 32);
    }
    {
        Painter p(32, 32);
        p.Fill(Triangle({4, 28}, {16, 3}, {29, 22}), white);
        RegisterSprite("particle_shard", std::move(p), 32);
    }
    {
        // A soft disc one world unit across, for flashes the animations scale up.
        Painter p(128, 128);
        p.Glow(Circle({64, 64}, 18), 44, white);
        p.Fill(Circle({64, 64}, 18), white);
        RegisterSprite("flash", std::move(p), 128);
    }
}

}  // namespace content::art
