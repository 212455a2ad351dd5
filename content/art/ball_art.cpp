// The ball in each skin: a shaded sphere while falling, a grey one with crossed eyes when dead, and a glowing
// one with a sparkle when winning (also worn while invincible or on fire).
#include <cmath>
#include <utility>

#include "content/art/art.h"
#include "content/art/painter.h"
#include "content/skins/skin_catalogue.h"

namespace content {
namespace {

using art::Painter;
using platform::Color;
using platform::Vec2;

// Pixels a side: half a world unit at 128 pixels per unit. The centre is 32 from each edge, which
// the win glow (24 + 8) just reaches.
constexpr int kSize = 64;

Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
// White takes the alpha of `c`, so the blend lightens the colour without changing its opacity.
Color Tint(Color c, float k) {
    return platform::Lerp(c, {1, 1, 1, c.a}, k);
}

void Sphere(Painter& p, Color base, float radius) {
    const Vec2 c = p.Center();
    const auto ball = art::Circle(c, radius);
    p.Fill(ball, art::RadialGradient({c.x - radius * 0.35f, c.y - radius * 0.4f}, radius * 1.7f,
                                     Tint(base, 0.45f), Shade(base, 0.62f)));
    p.Stroke(ball, 2.0f, Shade(base, 0.5f));
    p.Fill(art::Ellipse({c.x - radius * 0.32f, c.y - radius * 0.42f}, {radius * 0.28f, radius * 0.16f}),
           Color{1, 1, 1, 0.75f});
}

// The skin's own mark over the sphere, scaled to its radius (29 pixels for the falling ball).
void Pattern(Painter& p, SkinEntry::Pattern pattern, float radius, Color ink) {
    const Vec2 c = p.Center();
    // Offsets and sizes below are written for radius 29; the winning ball's 25 shrinks them by
    // about 0.86.
    const float k = radius / 29;
    const auto at = [=](float x, float y) { return Vec2{c.x + x * k, c.y + y * k}; };
    // One pixel in, where the 2-pixel rim stroke ends on its inner side.
    const art::Shape ball = art::Circle(c, radius - 1);
    switch (pattern) {
        case SkinEntry::Pattern::Plain:
            return;
        case SkinEntry::Pattern::Band:
            // The box is as wide as the ball, so the intersection trims its ends to the curve.
            p.Fill(art::Intersect(ball, art::RoundBox(at(0, 12), {radius, 4.5f * k}, 0)), ink);
            return;
        case SkinEntry::Pattern::Dots:
            for (const Vec2 d : {at(-10, 6), at(9, 8), at(0, -2), at(-2, 16), at(14, -6)})
                p.Fill(art::Circle(d, 3.6f * k), ink);
            return;
        case SkinEntry::Pattern::Ring:
            // Negative between 12k and 18k from the ring's centre. The captures must be copies:
            // the painter keeps the shape and calls it after this function has returned.
            p.Fill([=](Vec2 q) { return std::fabs((q - at(0, 2)).Length() - 15 * k) - 3 * k; }, ink);
            return;
        case SkinEntry::Pattern::Star:
            p.Fill(art::Star(at(0, 3), 15 * k, 6.5f * k, 5), ink);
            return;
        case SkinEntry::Pattern::Hearts:
            p.Fill(art::Union(
                       art::Union(art::Circle(at(-5.5f, 0), 6.5f * k), art::Circle(at(5.5f, 0), 6.5f * k)),
                       art::Triangle(at(-11.5f, 2.5f), at(11.5f, 2.5f), at(0, 15))),
                   ink);
            return;
        case SkinEntry::Pattern::Eight:
            p.Fill(art::Circle(at(0, 3), 11 * k), Color{1, 1, 1, 0.95f});
            // The loops' centres are 8.5 apart and their radii add up to 7.6; the 2.2-wide strokes
            // bridge the 0.9 gap and join them into a figure.
            for (const auto& [y, r] : {std::pair{-1.5f, 3.4f}, std::pair{7.0f, 4.2f}})
                p.Stroke(art::Circle(at(0, y), r * k), 2.2f * k, Color::Bytes(30, 30, 36));
            return;
    }
}

Color PatternInk(const SkinEntry& skin) {
    return skin.pattern == SkinEntry::Pattern::Eight ? Color{1, 1, 1, 0.95f} : Color{1, 1, 1, 0.8f};
}

void Normal(const SkinEntry& skin) {
    Painter p(kSize, kSize);
    Sphere(p, skin.base, 29);
    Pattern(p, skin.pattern, 29, PatternInk(skin));
    art::RegisterSprite(std::string("ball_") + skin.name, std::move(p), art::kWorldPixelsPerUnit);
}

void Dead(const SkinEntry& skin) {
    Painter p(kSize, kSize);
    // A quarter of the skin's own colour stays, so dead balls still differ by skin.
    const Color grey = platform::Lerp(skin.base, Color::Bytes(120, 124, 136), 0.75f);
    Sphere(p, grey, 29);
    Pattern(p, skin.pattern, 29, Color{1, 1, 1, 0.45f});
    const Vec2 c = p.Center();
    // Drawn after the pattern so that the crosses lie on top of it.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye{c.x + side * 9, c.y - 2};
        p.Fill(art::Capsule({eye.x - 5, eye.y - 5}, {eye.x + 5, eye.y + 5}, 1.8f), Color::Bytes(40, 40, 48));
        p.Fill(art::Capsule({eye.x - 5, eye.y + 5}, {eye.x + 5, eye.y - 5}, 1.8f), Color::Bytes(40, 40, 48));
    }
    art::RegisterSprite(std::string("ball_") + skin.name + "_dead", std::move(p), art::kWorldPixelsPerUnit);
}

void Win(const SkinEntry& skin) {
    Painter p(kSize, kSize);
    const Vec2 c = p.Center();
    // The glow goes first, under a sphere reduced to 25 to leave its halo visible.
    p.Glow(art::Circle(c, 24), 8, Color{1, 0.95f, 0.6f, 0.9f});
    Sphere(p, Tint(skin.base, 0.2f), 25);
    Pattern(p, skin.pattern, 25, PatternInk(skin));
    p.Fill(art::Star({c.x + 12, c.y - 12}, 9, 2.5f, 4, 0), Color{1, 1, 1, 0.95f});
    art::RegisterSprite(std::string("ball_") + skin.name + "_win", std::move(p), art::kWorldPixelsPerUnit);
}

}  // namespace

void art::RegisterBallArt() {
    // Each call only records layers and registers a drawing callback; pixels are computed when
    // that callback runs. Skin names also key the picture cache, so they must be distinct.
    for (const SkinEntry& skin : SkinCatalogue()) {
        Normal(skin);
        Dead(skin);
        Win(skin);
    }
}

}  // namespace content
