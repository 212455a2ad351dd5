// Small maths types and helpers shared by every layer: 2D and 3D vectors, colours, and the scalar helpers the
// game's rules are written in (lerp, smoothstep, clamp, rounding halves to even). Angles are degrees unless a
// name says radians.
#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr bool operator==(const Vec2&) const = default;
    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] constexpr float SquaredLength() const { return x * x + y * y; }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    [[nodiscard]] constexpr Vec2 XY() const { return {x, y}; }
};

// Linear colour with alpha, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
    // From 8-bit sRGB-style channels, as art tools write them.
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

// Axis-aligned box in world units.
struct Bounds {
    Vec2 min;
    Vec2 max;

    [[nodiscard]] constexpr Vec2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    [[nodiscard]] constexpr Vec2 Size() const { return {max.x - min.x, max.y - min.y}; }
    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;

constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Hermite interpolation between from and to as t runs over 0..1.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

// Rounds to the nearest integer, halves to the even neighbour (2.5 → 2, 3.5 → 4).
inline float RoundHalfEven(float v) {
    return std::nearbyint(v);
}

// Nearest 32-bit integer, halves to even, saturating at the ends of the range.
std::int32_t RoundToInt(float v);

// Saturating 32-bit arithmetic for saved counters that a player could push to the limit.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);
std::int32_t SaturatingMul(std::int32_t a, std::int32_t b);

// Rotates v by degrees counter-clockwise.
inline Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;  // most of a level is upright: no sine and cosine for it
    const float r = degrees * kDegToRad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace platform
