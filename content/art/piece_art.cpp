// The level's pieces: the brick kinds, the spike, the fire power-up, the star pickup, the finish line and the
// explosion (the side cannon has its own file). Bricks are 1.5 × 0.375 world units.
#include <cmath>
#include <utility>

#include "content/art/art.h"
#include "content/art/painter.h"

namespace content::art {
namespace {

using platform::Color;
using platform::Vec2;

// 192 x 48 pixels make 1.5 x 0.375 units at 128 pixels per unit (192 / 1.5 = 48 / 0.375 = 128). A
// change to either number changes the brick's size in the world, not just its detail.
constexpr int kBrickW = 192;
constexpr int kBrickH = 48;

// Scales the colour channels and keeps alpha. k may exceed 1 to lighten, and nothing is clamped
// here: the spike's 1.6 takes its iron's largest channel from 92 to about 147 of 255, still in
// range.
Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// A rounded slab with a light top and a darker rim, the base of every brick.
Shape Slab(Painter& p, Color base) {
    const Vec2 c = p.Center();
    // One pixel stays free on every side (the box runs from 1 to 191 across and 1 to 47 down), so
    // the picture's border does not cut the soft edge.
    const Shape slab = RoundBox(c, {c.x - 1, c.y - 1}, 12);
    p.Fill(slab, LinearGradient({0, 0}, {0, static_cast<float>(p.Height())},
                                platform::Lerp(base, {1, 1, 1, 1}, 0.3f), Shade(base, 0.72f)));
    // A stroke is centred on the edge, so the slab is first shrunk by half the stroke's width; the
    // rim then reaches from the slab's edge to 3 pixels inside it.
    p.Stroke(Grow(slab, -1.5f), 3, Shade(base, 0.55f));
    p.Fill(RoundBox({c.x, 9}, {c.x - 14, 3}, 3), Color{1, 1, 1, 0.35f});
    return slab;
}

// Every kind has its own painter, which is moved into RegisterSprite and must not be drawn on
// afterwards. Later layers cover earlier ones, so the body comes first and the markings follow.
void Bricks() {
    {
        Painter p(kBrickW, kBrickH);
        Slab(p, Color::Bytes(86, 170, 240));
        RegisterSprite("brick_standard", std::move(p), kWorldPixelsPerUnit);
    }
    {
        Painter p(kBrickW, kBrickH);
        Slab(p, Color::Bytes(210, 152, 92));
        const Color crack = Color::Bytes(110, 70, 40);
        p.Fill(Capsule({60, 6}, {72, 22}, 1.6f), crack);
        p.Fill(Capsule({72, 22}, {64, 40}, 1.6f), crack);
        p.Fill(Capsule({72, 22}, {88, 28}, 1.4f), crack);
        p.Fill(Capsule({130, 42}, {122, 26}, 1.6f), crack);
        p.Fill(Capsule({122, 26}, {134, 12}, 1.4f), crack);
        RegisterSprite("brick_breakable", std::move(p), kWorldPixelsPerUnit);
    }
    {
        Painter p(kBrickW, kBrickH);
        Slab(p, Color::Bytes(196, 56, 50));
        const Vec2 c = p.Center();
        p.Fill(Circle({c.x, c.y + 3}, 13), Color::Bytes(34, 34, 40));
        p.Fill(Capsule({c.x + 6, c.y - 8}, {c.x + 12, c.y - 16}, 2.2f), Color::Bytes(90, 80, 70));
        // The spark is centred at y = 24 - 18 = 6 with radius 6, so its upper tip just touches the
        // top of the picture; any higher and it would be cut.
        p.Fill(Star({c.x + 14, c.y - 18}, 6, 2, 5), Color::Bytes(255, 210, 60));
        p.Fill(Circle({c.x - 4, c.y - 1}, 3.5f), Color{1, 1, 1, 0.5f});
        RegisterSprite("brick_bomb", std::move(p), kWorldPixelsPerUnit);
    }
    {
        Painter p(kBrickW, kBrickH);
        Slab(p, Color::Bytes(150, 110, 220));
        for (float x : {22.0f, kBrickW - 22.0f}) {
            p.Fill(Circle({x, kBrickH * 0.5f}, 8), Color::Bytes(230, 230, 240));
            p.Fill(Circle({x, kBrickH * 0.5f}, 3), Color::Bytes(80, 60, 120));
        }
        RegisterSprite("brick_hinge", std::move(p), kWorldPixelsPerUnit);
    }
    {
        Painter p(kBrickW, kBrickH);
        const Vec2 c = p.Center();
        // Slab would add its gradient, dark rim and highlight, so the same outline is built here
        // and filled flat at alpha 0.55, which lets the background show through.
        const Shape slab = RoundBox(c, {c.x - 1, c.y - 1}, 12);
        p.Fill(slab, Color{0.88f, 0.92f, 1, 0.55f});
        p.Stroke(Grow(slab, -2), 3, Color{1, 1, 1, 0.9f});
        // Gives five dots, at 30, 64, 98, 132 and 166; the next, 200, is past the limit of 172.
        for (float x = 30; x < kBrickW - 20; x += 34) p.Fill(Circle({x, c.y}, 4), Color{1, 1, 1, 0.7f});
        RegisterSprite("brick_ghost", std::move(p), kWorldPixelsPerUnit);
    }
    {
        Painter p(kBrickW, kBrickH);
        Slab(p, Color::Bytes(80, 196, 120));
        const Vec2 c = p.Center();
        const Color arrow = Color::Bytes(235, 255, 240);
        p.Fill(Triangle({18, c.y}, {36, c.y - 11}, {36, c.y + 11}), arrow);
        p.Fill(Triangle({kBrickW - 18.0f, c.y}, {kBrickW - 36.0f, c.y - 11}, {kBrickW - 36.0f, c.y + 11}),
               arrow);
        p.Fill(RoundBox(c, {50, 3}, 3), Color{1, 1, 1, 0.6f});
        RegisterSprite("brick_moving", std::move(p), kWorldPixelsPerUnit);
    }
}

void Hazards() {
    {
        // Dark iron with red-hot tips and a black rim: it has to read as danger on a pale day sky as well
        // as on the night's.
        Painter p(64, 32);
        const Color iron = Color::Bytes(70, 74, 92);
        const Color hot = Color::Bytes(235, 50, 40);
        for (float x : {16.0f, 48.0f}) {
            const Shape spike = Triangle({x - 15, 31}, {x, 2}, {x + 15, 31});
            // Paints work in picture coordinates, not the shape's, so the gradient's ends move
            // with x; that way both spikes are lit from their own left side.
            p.Fill(spike, LinearGradient({x - 15, 0}, {x + 15, 0}, Shade(iron, 1.6f), iron));
            // The hot tip follows the spike's slopes: 11 pixels below the point the spike is 15 *
            // 11 / 29 = 5.7 to each side, and 5.5 stays just inside. The outline is stroked last,
            // over both fills.
            p.Fill(Triangle({x - 5.5f, 13}, {x, 2}, {x + 5.5f, 13}), hot);
            p.Stroke(spike, 2.5f, Color::Bytes(20, 20, 30));
        }
        RegisterSprite("spike", std::move(p), kWorldPixelsPerUnit);
    }
    {
        Painter p(128, 128);
        const Vec2 c = p.Center();
        // The halo ends 40 + 22 = 62 pixels from the centre, inside the picture's 64; a wider one
        // would show a square cut.
        p.Glow(Circle(c, 40), 22, Color{1, 0.55f, 0.1f, 0.8f});
        p.Fill(Star(c, 60, 30, 9, -90),
               RadialGradient(c, 60, Color::Bytes(255, 240, 140), Color::Bytes(255, 96, 20)));
        p.Fill(Star(c, 34, 18, 7, -60), Color::Bytes(255, 250, 210));
        RegisterSprite("explosion", std::move(p), kWorldPixelsPerUnit);
    }
}

void Pickups() {
    {
        Painter p(64, 64);
        const Vec2 c = p.Center();
        p.Glow(Circle(c, 22), 9, Color{1, 0.45f, 0.1f, 0.6f});
        p.Fill(Flame({c.x, c.y + 10}, 17, 44),
               LinearGradient({0, 6}, {0, 58}, Color::Bytes(255, 90, 30), Color::Bytes(255, 170, 40)));
        p.Fill(Flame({c.x, c.y + 14}, 9, 26), Color::Bytes(255, 236, 120));
        RegisterSprite("power_fire", std::move(p), kWorldPixelsPerUnit);
    }
    {
        Painter p(64, 64);
        const Vec2 c = p.Center();
        // Two pixels below the centre, because a five-tipped star reaches less far down than up:
        // it spans y from 5 to about 57.5, nearly even margins in 64 pixels.
        const Shape star = Star({c.x, c.y + 2}, 29, 13, 5);
        p.Fill(star,
               LinearGradient({0, 4}, {0, 60}, Color::Bytes(255, 236, 110), Color::Bytes(255, 170, 20)));
        p.Stroke(star, 2.5f, Color::Bytes(200, 120, 10));
        p.Fill(Star({c.x - 5, c.y - 4}, 7, 3, 4, 0), Color{1, 1, 1, 0.8f});
        RegisterSprite("star", std::move(p), kWorldPixelsPerUnit);
    }
    {
        // Checkered banner across the whole view width (5.625 units).
        Painter p(720, 96);
        const Shape banner = RoundBox(p.Center(), {359, 47}, 10);
        p.Fill(banner, [](Vec2 q) {
            // The parity of column plus row picks the colour, in 24-pixel cells, 30 across and 4
            // down. The point (30, 10) gives 1 + 0, dark; (30, 30) gives 1 + 1, light.
            const int cell = static_cast<int>(std::floor(q.x / 24)) + static_cast<int>(std::floor(q.y / 24));
            return cell % 2 == 0 ? Color::Bytes(245, 245, 245) : Color::Bytes(30, 30, 36);
        });
        p.Stroke(Grow(banner, -1.5f), 3, Color::Bytes(255, 200, 40));
        RegisterSprite("finish_line", std::move(p), kWorldPixelsPerUnit);
    }
}

}  // namespace

void RegisterPieceArt() {
    Bricks();
    Hazards();
    Pickups();
}

}  // namespace content::art
