#include "content/art/painter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "platform/render/picture_cache.h"
#include "platform/render/sprite.h"

namespace content::art {
namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

// Rows per band: a band of the widest picture (the 920-pixel card) is a quarter of a megabyte.
constexpr int kBandRows = 16;

Painter::Painter(int width, int height) : width_(width), height_(height) {}

void Painter::Blend(Color& d, Color c, float coverage) {
    const float a = c.a * coverage;
    if (a <= 0) return;
    const float out = a + d.a * (1 - a);
    auto mix = [&](float s, float t) { return (s * a + t * d.a * (1 - a)) / out; };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), out};
}

void Painter::Fill(const Shape& shape, Color color) {
    Fill(shape, [color](Vec2) { return color; });
}

void Painter::Fill(const Shape& shape, const Paint& paint) {
    layers_.push_back({shape, paint, {}, 0});
}

void Painter::Stroke(const Shape& shape, float width, Color color) {
    Fill([shape, width](Vec2 p) { return std::fabs(shape(p)) - width * 0.5f; }, color);
}

void Painter::Glow(const Shape& shape, float radius, Color color) {
    layers_.push_back({shape, nullptr, color, radius});
}

// A shape's distance changes by at most kSteepest times the distance moved (the gear's teeth are the
// steepest), so a pixel d out of the shape has its next (d - reach) / kSteepest neighbours along the row out
// by more than reach too: the walk skips them. That keeps a layer's cost to the shape's neighbourhood, not
// the whole canvas, and leaves every pixel as it was. Inside a fill the same holds the other way: a pixel
// more than half a pixel in has neighbours wholly covered too, whose shape need not be asked.
int Painter::Skip(float distance, float reach) {
    constexpr float kSteepest = 5;
    const float clear = (distance - reach) / kSteepest;
    return clear > 1 ? static_cast<int>(std::min(clear, 1e6f)) : 1;
}

void Painter::PaintBand(const Layer& layer, int top, std::vector<Color>& band) const {
    const int rows = std::min(kBandRows, height_ - top);
    for (int row = 0; row < rows; ++row) {
        Color* line = band.data() + static_cast<std::size_t>(row) * width_;
        const float y = static_cast<float>(top + row) + 0.5f;
        for (int x = 0; x < width_;) {
            const Vec2 p{x + 0.5f, y};
            const float d = layer.shape(p);
            if (layer.paint && d < -0.5f) {
                // Wholly inside, and so are the next pixels the walk would skip were they as far outside.
                const int end = std::min(x + Skip(-d, 0.5f), width_);
                for (; x < end; ++x) Blend(line[x], layer.paint({x + 0.5f, y}), 1);
            } else if (layer.paint) {
                const float coverage = platform::Clamp01(0.5f - d);
                if (coverage > 0) Blend(line[x], layer.paint(p), coverage);
                x += Skip(d, 0.5f);
            } else {
                const float k = 1 - platform::Clamp01(d / layer.radius);
                if (k > 0) Blend(line[x], layer.color, k * k);
                x += Skip(d, layer.radius);
            }
        }
    }
}

void Painter::PaintRows(int top, std::vector<Color>& band, platform::Bitmap& out) const {
    band.assign(static_cast<std::size_t>(width_) * kBandRows, Color{0, 0, 0, 0});
    for (const Layer& layer : layers_) PaintBand(layer, top, band);
    // A pixel no layer reached is still transparent black, as the bitmap starts.
    const int rows = std::min(kBandRows, height_ - top);
    for (int row = 0; row < rows; ++row)
        for (int x = 0; x < width_; ++x)
            if (const Color c = band[static_cast<std::size_t>(row) * width_ + x]; c.a > 0)
                out.Set(x, top + row, platform::Rgba8::From(c));
}

platform::Bitmap Painter::Finish() const {
    return Painting(*this).Finish();
}

Painting::Painting(Painter painter) : painter_(std::move(painter)) {}

bool Painting::PaintBand() {
    if (top_ >= painter_.height_) return false;
    if (out_.Empty()) out_ = platform::Bitmap(painter_.width_, painter_.height_);
    painter_.PaintRows(top_, band_, out_);
    top_ += kBandRows;
    return top_ < painter_.height_;
}

platform::Bitmap Painting::Finish() {
    while (PaintBand()) {
    }
    if (out_.Empty()) out_ = platform::Bitmap(painter_.width_, painter_.height_);
    platform::Bitmap picture = std::move(out_);
    out_ = platform::Bitmap();
    band_ = {};
    top_ = 0;
    picture.BleedEdges();
    return picture;
}

namespace {

// Pictures of more pixels than this are painted in slices in the spare time: the menu's card took one frame
// of 30 to 75 ms in a browser.
constexpr int kSlicedPixels = 200'000;

// A picture of the game's: read back from the picture cache when an earlier run kept it, else painted — a
// band at a time when the spare time slices it — and kept.
class KeptPainting {
public:
    KeptPainting(std::string name, Painter painter)
        : name_(std::move(name)),
          width_(painter.Width()),
          height_(painter.Height()),
          painting_(std::move(painter)) {}

    bool Slice() {
        if (!looked_) kept_ = platform::PictureCache::Load(name_, width_, height_);
        looked_ = true;
        return !kept_ && painting_.PaintBand();
    }

    platform::Bitmap Draw() {
        std::optional<platform::Bitmap> kept =
            looked_ ? std::move(kept_) : platform::PictureCache::Load(name_, width_, height_);
        looked_ = false;
        kept_.reset();
        if (kept) return std::move(*kept);
        platform::Bitmap picture = painting_.Finish();
        platform::PictureCache::Store(name_, picture);
        return picture;
    }

private:
    std::string name_;
    int width_;
    int height_;
    Painting painting_;
    bool looked_ = false;  // whether a slice asked the cache already
    std::optional<platform::Bitmap> kept_;
};

}  // namespace

void RegisterSprite(std::string name, Painter painter, float pixelsPerUnit) {
    const int width = painter.Width(), height = painter.Height();
    auto painting = std::make_shared<KeptPainting>(name, std::move(painter));
    std::function<bool()> slice;
    if (width * height > kSlicedPixels) slice = [painting] { return painting->Slice(); };
    platform::SpriteRegistry::Register(
        std::move(name), width, height, pixelsPerUnit, [painting] { return painting->Draw(); },
        std::move(slice));
}

Shape Circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return (p - centre).Length() - radius; };
}

Shape Ellipse(Vec2 centre, Vec2 radii) {
    // Scaled-circle distance: exact on the axes, close enough elsewhere for soft edges.
    const float k = std::min(radii.x, radii.y);
    return [=](Vec2 p) {
        const Vec2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
        return (q.Length() - 1) * k;
    };
}

Shape RoundBox(Vec2 centre, Vec2 halfSize, float cornerRadius) {
    return [=](Vec2 p) {
        // q is measured from the box shrunk by the corner radius. Outside it the length of the
        // positive parts rounds the corners; inside, the larger negative part gives the depth.
        // Subtracting the radius restores the full size.
        const Vec2 q{std::fabs(p.x - centre.x) - halfSize.x + cornerRadius,
                     std::fabs(p.y - centre.y) - halfSize.y + cornerRadius};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
    };
}

Shape Capsule(Vec2 a, Vec2 b, float radius) {
    return [=](Vec2 p) {
        const Vec2 pa = p - a, ba = b - a;
        // h is the nearest point's position along the segment, clamped to its ends, which gives
        // the round caps. The ends must differ, since their squared distance is the divisor.
        const float h = platform::Clamp01(Dot(pa, ba) / Dot(ba, ba));
        return (pa - ba * h).Length() - radius;
    };
}

Shape Polygon(std::vector<Vec2> v) {
    // The closure owns the points. It needs at least one, as v[0] starts the search for the
    // nearest edge.
    return [v = std::move(v)](Vec2 p) {
        float d = Dot(p - v[0], p - v[0]);
        float s = 1;
        // j trails i and starts at the last vertex, so the closing edge is included.
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const Vec2 e = v[j] - v[i], w = p - v[i];
            const Vec2 b = w - e * platform::Clamp01(Dot(w, e) / Dot(e, e));
            d = std::min(d, Dot(b, b));
            const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            // Flips the sign for each edge crossed by a horizontal ray from p. An odd number of
            // flips means inside, hence negative, whichever way round the points are listed.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        // d holds the squared distance until here, so one root serves all the edges.
        return s * std::sqrt(d);
    };
}

Shape Triangle(Vec2 a, Vec2 b, Vec2 c) {
    return Polygon({a, b, c});
}

Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points, float angleDegrees) {
    std::vector<Vec2> v;
    // Tips and notches alternate every 180 / points degrees: five points give ten vertices 36
    // degrees apart, the even ones on the outer radius.
    for (int i = 0; i < points * 2; ++i) {
        const float angle = (angleDegrees + 180.0f * static_cast<float>(i) / static_cast<float>(points)) *
                            platform::kDegToRad;
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        v.push_back({centre.x + std::cos(angle) * r, centre.y + std::sin(angle) * r});
    }
    return Polygon(std::move(v));
}

Shape Flame(Vec2 baseCentre, float radius, float height) {
    const Vec2 tip{baseCentre.x, baseCentre.y - height};
    const Shape body = Circle(baseCentre, radius);
    // The lower corners lie just inside the circle (0.92 and 0.35 of the radius give a length of
    // about 0.98), so the tongue grows out of the body without jutting corners.
    const Shape tongue = Triangle({baseCentre.x - radius * 0.92f, baseCentre.y - radius * 0.35f}, tip,
                                  {baseCentre.x + radius * 0.92f, baseCentre.y - radius * 0.35f});
    return SmoothUnion(body, tongue, radius * 0.35f);
}

Shape Cloud(Vec2 c, float width, float height) {
    const float w = width * 0.5f, h = height * 0.5f;
    Shape s = RoundBox({c.x, c.y + h * 0.45f}, {w * 0.92f, h * 0.5f}, h * 0.5f);
    s = SmoothUnion(s, Circle({c.x - w * 0.42f, c.y + h * 0.1f}, h * 0.55f), h * 0.2f);
    s = SmoothUnion(s, Circle({c.x - w * 0.05f, c.y - h * 0.18f}, h * 0.8f), h * 0.2f);
    s = SmoothUnion(s, Circle({c.x + w * 0.45f, c.y + h * 0.15f}, h * 0.5f), h * 0.2f);
    return s;
}

Shape Gear(Vec2 centre, float outerRadius, float innerRadius, int teeth) {
    const float depth = outerRadius - innerRadius;
    return [=](Vec2 p) {
        const Vec2 q = p - centre;
        const float angle = std::atan2(q.y, q.x);
        // A square-ish wave around the rim: the teeth.
        const float wave = platform::Clamp(std::cos(angle * static_cast<float>(teeth)) * 2.5f, -1.0f, 1.0f);
        // Maps the wave from -1..1 to innerRadius..outerRadius. With radii 58 and 44 the rim moves
        // between 44 and 58, and the clamped cosine flattens the teeth and the gaps.
        return q.Length() - (innerRadius + depth * (0.5f + 0.5f * wave));
    };
}

Shape Union(Shape a, Shape b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}

Shape SmoothUnion(Shape a, Shape b, float k) {
    return [=](Vec2 p) {
        const float da = a(p), db = b(p);
        // Where both distances are equal h is 0.5 and the result drops by k / 4, which fills the
        // crease. Once they differ by k or more this is a plain union. k must not be zero.
        const float h = platform::Clamp01(0.5f + 0.5f * (db - da) / k);
        return platform::LerpUnclamped(db, da, h) - k * h * (1 - h);
    };
}

Shape Subtract(Shape from, Shape cut) {
    // Negating the cut swaps its inside and outside, so only points in the first shape and out of
    // the second stay negative.
    return [=](Vec2 p) { return std::max(from(p), -cut(p)); };
}

Shape Intersect(Shape a, Shape b) {
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape Grow(Shape s, float pixels) {
    return [=](Vec2 p) { return s(p) - pixels; };
}

Shape Moved(Shape s, Vec2 offset) {
    // Sampling at p - offset shifts the shape itself by +offset.
    return [=](Vec2 p) { return s(p - offset); };
}

Paint LinearGradient(Vec2 from, Vec2 to, Color a, Color b) {
    const Vec2 axis = to - from;
    const float length2 = Dot(axis, axis);
    // Projects p on the axis: 0 at from, 1 at to. When the two points coincide, the check avoids
    // dividing by zero and the paint is plain a.
    return [=](Vec2 p) { return platform::Lerp(a, b, length2 > 0 ? Dot(p - from, axis) / length2 : 0); };
}

Paint RadialGradient(Vec2 centre, float radius, Color inner, Color outer) {
    return [=](Vec2 p) { return platform::Lerp(inner, outer, (p - centre).Length() / radius); };
}

}  // namespace content::art
