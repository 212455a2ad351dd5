// The ball in each skin: a shaded sphere while falling, a grey one with crossed eyes when dead, and a glowing
// one with a sparkle when winning (also worn while invincible or on fire).
#include <cmath>

#include "content/art/art.h"
#include "content/art/painter.h"
#include "content/skins/skin_catalogue.h"
#include "platform/render/sprite.h"

namespace content {
namespace {

using art::Painter;
using platform::Color;
using platform::Vec2;

constexpr int kSize = 64;

Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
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

void Register(const std::string& name, const Painter& p) {
    platform::SpriteRegistry::Register(name, p.Finish(), art::kWorldPixelsPerUnit);
}

void Normal(const SkinEntry& skin) {
    Painter p(kSize, kSize);
    Sphere(p, skin.base, 29);
    Register(std::string("ball_") + skin.name, p);
}

void Dead(const SkinEntry& skin) {
    Painter p(kSize, kSize);
    const Color grey = platform::Lerp(skin.base, Color::Bytes(120, 124, 136), 0.75f);
    Sphere(p, grey, 29);
    const Vec2 c = p.Center();
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye{c.x + side * 9, c.y - 2};
        p.Fill(art::Capsule({eye.x - 5, eye.y - 5}, {eye.x + 5, eye.y + 5}, 1.8f), Color::Bytes(40, 40, 48));
        p.Fill(art::Capsule({eye.x - 5, eye.y + 5}, {eye.x + 5, eye.y - 5}, 1.8f), Color::Bytes(40, 40, 48));
    }
    Register(std::string("ball_") + skin.name + "_dead", p);
}

void Win(const SkinEntry& skin) {
    Painter p(kSize, kSize);
    const Vec2 c = p.Center();
    p.Glow(art::Circle(c, 24), 8, Color{1, 0.95f, 0.6f, 0.9f});
    Sphere(p, Tint(skin.base, 0.2f), 25);
    p.Fill(art::Star({c.x + 12, c.y - 12}, 9, 2.5f, 4, 0), Color{1, 1, 1, 0.95f});
    Register(std::string("ball_") + skin.name + "_win", p);
}

}  // namespace

void art::RegisterBallArt() {
    for (const SkinEntry& skin : SkinCatalogue()) {
        Normal(skin);
        Dead(skin);
        Win(skin);
    }
}

}  // namespace content
