// Interface pictures. Panels and buttons are white (images tint them) with a soft shade at the bottom; icons
// are drawn in their own colours. One pixel is one canvas unit.
#include <cmath>
#include <utility>

#include "content/art/art.h"
#include "content/art/painter.h"

namespace content::art {
namespace {

using platform::Color;
using platform::Vec2;

// A white rounded box, a little darker towards the bottom edge.
void Panel(const char* name, int w, int h, float radius, float border) {
    Painter p(w, h);
    const Shape box = RoundBox(p.Center(), {w * 0.5f - 1, h * 0.5f - 1}, radius);
    p.Fill(box, LinearGradient({0, h * 0.4f}, {0, static_cast<float>(h)}, Color{1, 1, 1, 1},
                               Color::Bytes(214, 218, 228)));
    if (border > 0) p.Stroke(Grow(box, -border * 0.5f), border, Color::Bytes(150, 156, 170));
    RegisterSprite(name, std::move(p), 1);
}

void Speaker(Painter& p, Color ink) {
    p.Fill(RoundBox({34, 64}, {14, 18}, 3), ink);
    p.Fill(Polygon({{40, 50}, {70, 24}, {70, 104}, {40, 78}}), ink);
}

void Icons() {
    const Color ink = Color::Bytes(60, 66, 84);
    {
        Painter p(128, 128);
        p.Fill(Star({64, 68}, 58, 26, 5),
               LinearGradient({0, 8}, {0, 124}, Color::Bytes(255, 236, 110), Color::Bytes(255, 168, 20)));
        p.Stroke(Star({64, 68}, 58, 26, 5), 5, Color::Bytes(196, 116, 10));
        RegisterSprite("ui_star", std::move(p), 1);
    }
    {
        Painter p(128, 128);
        Speaker(p, ink);
        for (float r : {22.0f, 40.0f})
            p.Fill(Intersect(
                       [=](Vec2 q) {
                           return std::fabs((q - Vec2{70, 64}).Length() - r) - 4;
                       },
                       [](Vec2 q) { return 80 - q.x; }),
                   ink);
        RegisterSprite("ui_sound_on", std::move(p), 1);
    }
    {
        Painter p(128, 128);
        Speaker(p, ink);
        p.Fill(Capsule({84, 46}, {116, 82}, 5), Color::Bytes(220, 60, 50));
        p.Fill(Capsule({84, 82}, {116, 46}, 5), Color::Bytes(220, 60, 50));
        RegisterSprite("ui_sound_off", std::move(p), 1);
    }
    {
        Painter p(128, 128);
        p.Fill(Subtract(Gear({64, 64}, 58, 44, 8), Circle({64, 64}, 18)), ink);
        RegisterSprite("ui_gear", std::move(p), 1);
    }
    {
        Painter p(128, 128);
        p.Fill(Union(Triangle({18, 64}, {62, 22}, {62, 106}), RoundBox({84, 64}, {30, 14}, 6)), ink);
        RegisterSprite("ui_back", std::move(p), 1);
    }
    {
        // The tutorial's pointer: an arrow pointing up and to the right, at the slot it shows.
        Painter p(128, 128);
        const Color red = Color::Bytes(235, 70, 60);
        p.Fill(Union(Triangle({120, 8}, {62, 20}, {108, 66}), Capsule({86, 42}, {20, 108}, 12)), red);
        RegisterSprite("ui_arrow", std::move(p), 1);
    }
    {
        // The start hint's track: a bar with a head at each end, for a fingertip that slides along it.
        Painter p(400, 96);
        const Color white{1, 1, 1, 1};
        p.Fill(Capsule({52, 48}, {348, 48}, 7), white);
        p.Fill(Triangle({6, 48}, {56, 16}, {56, 80}), white);
        p.Fill(Triangle({394, 48}, {344, 16}, {344, 80}), white);
        RegisterSprite("ui_swipe", std::move(p), 1);
    }
    {
        // A fingertip: a soft ring around a solid dot.
        Painter p(128, 128);
        p.Glow(Circle({64, 64}, 34), 24, Color{1, 1, 1, 0.55f});
        p.Fill(Circle({64, 64}, 34), Color{1, 1, 1, 1});
        p.Stroke(Circle({64, 64}, 34), 5, Color::Bytes(60, 66, 84));
        RegisterSprite("ui_fingertip", std::move(p), 1);
    }
    {
        Painter p(128, 128);
        p.Fill(Subtract(RoundBox({64, 44}, {30, 34}, 30), RoundBox({64, 48}, {18, 26}, 18)), ink);
        p.Fill(RoundBox({64, 84}, {42, 34}, 10), Color::Bytes(240, 190, 60));
        p.Fill(Circle({64, 80}, 9), ink);
        p.Fill(RoundBox({64, 96}, {4, 12}, 3), ink);
        RegisterSprite("ui_lock", std::move(p), 1);
    }
    {
        Painter p(128, 128);
        p.Fill(Triangle({36, 20}, {108, 64}, {36, 108}), Color::Bytes(70, 190, 110));
        RegisterSprite("ui_play", std::move(p), 1);
    }
    {
        Painter p(128, 128);
        const Color green = Color::Bytes(60, 180, 100);
        p.Fill(Union(Capsule({22, 66}, {50, 96}, 10), Capsule({50, 96}, {106, 30}, 10)), green);
        RegisterSprite("ui_check", std::move(p), 1);
    }
}

}  // namespace

void RegisterInterfaceArt() {
    Panel("ui_button", 480, 144, 48, 0);
    Panel("ui_panel", 256, 256, 40, 0);
    // A tall panel at half a column's size, so its corners stay round drawn over a 640 x 1200 column.
    Panel("ui_column", 320, 600, 20, 0);
    Panel("ui_card", 920, 680, 64, 0);
    Panel("ui_field", 480, 120, 24, 4);
    {
        Painter p(128, 128);
        p.Fill(Circle(p.Center(), 62), Color{1, 1, 1, 1});
        RegisterSprite("ui_circle", std::move(p), 1);
    }
    {
        Painter p(512, 40);
        p.Fill(RoundBox(p.Center(), {255, 19}, 19), Color{1, 1, 1, 1});
        RegisterSprite("ui_bar", std::move(p), 1);
    }
    Icons();
}

}  // namespace content::art
