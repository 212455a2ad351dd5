// The side cannon, drawn facing right as it stands on the left edge of the view (the right edge mirrors it):
// a wall plate with a brace, a round turret and its barrel, straight or raised by 45 degrees. Each aim has
// three frames that the firing animation flips through: at rest, the shot (barrel kicked back, a flash at the
// mouth) and the recoil. The cannon's centre, the picture's, is the view's edge; the turret's pivot lies 0.4
// units above it, where the shot leaves.
#include <cmath>
#include <string>
#include <utility>

#include "content/art/art.h"
#include "content/art/painter.h"

namespace content::art {
namespace {

const Color kSteel = Color::Bytes(84, 90, 110);
const Color kDark = Color::Bytes(34, 36, 46);

constexpr int kWidth = 224;    // 1.75 units: room for the flash in front of the straight barrel
constexpr int kHeight = 256;   // 2 units: room for the flash above the raised one
constexpr float kBarrel = 60;  // pixels from the pivot to the mouth

Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

void Mount(Painter& p, Vec2 centre) {
    const Shape plate = RoundBox({centre.x, centre.y - 10}, {13, 50}, 6);
    p.Fill(plate,
           LinearGradient({centre.x - 13, 0}, {centre.x + 13, 0}, Shade(kSteel, 1.3f), Shade(kSteel, 0.8f)));
    p.Stroke(plate, 2, kDark);
    for (float dy : {-50.0f, 30.0f}) p.Fill(Circle({centre.x, centre.y + dy}, 3), Shade(kSteel, 1.6f));
    const Shape brace = Capsule({centre.x + 2, centre.y + 32}, {centre.x + 28, centre.y - 34}, 6);
    p.Fill(brace, Shade(kSteel, 0.9f));
    p.Stroke(brace, 2, kDark);
}

// A tapered tube from the pivot along aim (pixels, y down), pulled back by kick pixels, with a muzzle ring.
Vec2 Barrel(Painter& p, Vec2 pivot, Vec2 aim, float kick) {
    const Vec2 root = pivot - aim * kick;
    const Vec2 mouth = root + aim * kBarrel;
    const Shape tube = Union(Capsule(root, root + aim * 50, 12), Capsule(root + aim * 50, mouth, 15));
    const Vec2 across{-aim.y, aim.x};
    p.Fill(tube, LinearGradient(pivot + across * 15, pivot - across * 15, Shade(kSteel, 0.6f),
                                Shade(kSteel, 1.7f)));
    p.Stroke(Grow(tube, -1), 2.5f, kDark);
    p.Fill(Circle(mouth - aim * 2, 8), Color::Bytes(14, 14, 18));
    return mouth;
}

void Turret(Painter& p, Vec2 pivot) {
    const Shape turret = Circle(pivot, 30);
    p.Fill(turret,
           RadialGradient({pivot.x - 10, pivot.y - 12}, 44, Shade(kSteel, 1.8f), Shade(kSteel, 0.7f)));
    p.Stroke(Grow(turret, -1), 3, kDark);
    p.Fill(Circle(pivot, 9), kDark);
}

void Flash(Painter& p, Vec2 at, float angle) {
    p.Glow(Circle(at, 14), 20, Color{1, 0.6f, 0.15f, 0.75f});
    p.Fill(Star(at, 34, 14, 8, angle),
           RadialGradient(at, 34, Color::Bytes(255, 246, 190), Color::Bytes(255, 120, 30)));
    p.Fill(Circle(at, 10), Color::Bytes(255, 255, 235));
}

// name, name + "_fire", name + "_recoil".
void Frames(const std::string& name, Vec2 aim) {
    const Vec2 centre{kWidth * 0.5f, kHeight * 0.5f};
    const Vec2 pivot{centre.x, centre.y - 0.4f * kWorldPixelsPerUnit};
    const struct {
        const char* suffix;
        float kick;
        bool flash;
    } frames[] = {{"", 0, false}, {"_fire", 14, true}, {"_recoil", 7, false}};
    for (const auto& f : frames) {
        Painter p(kWidth, kHeight);
        Mount(p, centre);
        const Vec2 mouth = Barrel(p, pivot, aim, f.kick);
        Turret(p, pivot);
        if (f.flash) Flash(p, mouth + aim * 18, std::atan2(aim.y, aim.x) * 57.29578f);
        RegisterSprite(name + f.suffix, std::move(p), kWorldPixelsPerUnit);
    }
}

void Shot() {
    Painter p(40, 40);
    p.Glow(Circle({20, 20}, 14), 5, Color{0.1f, 0.05f, 0.05f, 0.35f});
    p.Fill(Circle({20, 20}, 14),
           RadialGradient({15, 14}, 22, Color::Bytes(120, 120, 132), Color::Bytes(18, 18, 24)));
    p.Fill(Circle({15, 14}, 4), Color{1, 1, 1, 0.45f});
    RegisterSprite("cannon_ball", std::move(p), kWorldPixelsPerUnit);
}

}  // namespace

void RegisterCannonArt() {
    const float k = std::sqrt(0.5f);
    Frames("cannon", {1, 0});
    Frames("cannon_45", {k, -k});
    Shot();
}

}  // namespace content::art
