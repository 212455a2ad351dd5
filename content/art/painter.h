// Painter: draws sprites from signed-distance shapes. A shape is a function giving, for a point in pixels (y
// down, pixel centres at +0.5), its distance to the shape's edge — negative inside. Filling covers each pixel
// by how far inside it lies, over a one-pixel edge, which anti-aliases every outline for free; layers go on
// top of each other with straight alpha. Shapes combine with Union, Subtract and friends; paints give a
// colour per point (plain colours and gradients). The layers are kept and painted by Finish, a band of rows
// at a time: a picture costs nothing until it is asked for, and its working canvas is a band, not the whole.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/bitmap.h"

namespace content::art {

using platform::Color;
using platform::Vec2;

using Shape = std::function<float(Vec2)>;
using Paint = std::function<Color(Vec2)>;

class Painter {
public:
    Painter(int width, int height);

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] Vec2 Center() const { return {width_ * 0.5f, height_ * 0.5f}; }

    void Fill(const Shape& shape, Color color);
    void Fill(const Shape& shape, const Paint& paint);
    // An outline of the given width (pixels) centred on the shape's edge.
    void Stroke(const Shape& shape, float width, Color color);
    // A soft halo that fades to nothing radius pixels outside the shape.
    void Glow(const Shape& shape, float radius, Color color);
    // The picture: every layer in order, edges bled for filtering.
    [[nodiscard]] platform::Bitmap Finish() const;

private:
    friend class Painting;
    struct Layer {
        Shape shape;
        Paint paint;     // a fill's colour per point; empty for a glow
        Color color;     // a glow's colour
        float radius{};  // how far out a glow reaches
    };
    // Paints one layer over the band of rows that starts at row `top`.
    void PaintBand(const Layer& layer, int top, std::vector<Color>& band) const;
    // Paints every layer over the band of rows that starts at row `top`, into out.
    void PaintRows(int top, std::vector<Color>& band, platform::Bitmap& out) const;
    static void Blend(Color& d, Color c, float coverage);
    // How many pixels along a row to step from one `distance` out of a shape whose effect ends `reach`
    // pixels out.
    [[nodiscard]] static int Skip(float distance, float reach);

    int width_;
    int height_;
    std::vector<Layer> layers_;
};

// A painter's picture painted a band of rows at a time, so that spare time can spread a large one over
// frames: the same pixels as Painter::Finish.
class Painting {
public:
    explicit Painting(Painter painter);
    // Paints the next band; false once none is left.
    bool PaintBand();
    // The picture, the bands left painted first, edges bled; the painting starts afresh after it.
    [[nodiscard]] platform::Bitmap Finish();

private:
    Painter painter_;
    platform::Bitmap out_;
    std::vector<Color> band_;
    int top_ = 0;
};

// Registers the painter's picture as a sprite, painted when first needed (platform/render/sprite.h), or read
// from the picture cache when an earlier run painted it (platform/render/picture_cache.h). A large picture is
// painted in the spare time a band at a time.
void RegisterSprite(std::string name, Painter painter, float pixelsPerUnit);

// Shapes, in pixels.
Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, Vec2 radii);
Shape RoundBox(Vec2 centre, Vec2 halfSize, float cornerRadius);
Shape Capsule(Vec2 a, Vec2 b, float radius);
Shape Polygon(std::vector<Vec2> points);
Shape Triangle(Vec2 a, Vec2 b, Vec2 c);
// A star of `points` tips between two radii; the first tip points along angleDegrees (0 = right, 90 = down).
Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points, float angleDegrees = -90);
// A flame: round at the bottom, licking up to a point.
Shape Flame(Vec2 baseCentre, float radius, float height);
// A cloud: overlapping puffs over a flat base.
Shape Cloud(Vec2 centre, float width, float height);
// A cog with `teeth` teeth between the two radii.
Shape Gear(Vec2 centre, float outerRadius, float innerRadius, int teeth);

Shape Union(Shape a, Shape b);
// Melts two shapes together over k pixels.
Shape SmoothUnion(Shape a, Shape b, float k);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);
// Grows (or, negative, shrinks) a shape by pixels.
Shape Grow(Shape s, float pixels);
Shape Moved(Shape s, Vec2 offset);

// Paints.
Paint LinearGradient(Vec2 from, Vec2 to, Color a, Color b);
Paint RadialGradient(Vec2 centre, float radius, Color inner, Color outer);

}  // namespace content::art
