/*
 * Turns an object's recent positions into a tapering, coloured strip of triangles. Enabling
 * registers it with the RenderWorld twice, as a drawable and as a trail to record, and both are
 * undone together. Record() ages and extends the stored points; Draw() reads them without changing
 * them and builds two vertices per point.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/render_target.h"
#include "platform/render/world_view.h"

namespace platform {

void TrailRenderer::OnEnable() {
    auto& world = GetScene().System<RenderWorld>();
    world.Add(*this);
    world.AddTrail(*this);
}

void TrailRenderer::OnDisable() {
    Unregister();
}
void TrailRenderer::OnDestroy() {
    Unregister();
}

void TrailRenderer::Unregister() {
    if (auto* world = GetScene().FindSystem<RenderWorld>()) {
        world->Remove(*this);
        world->RemoveTrail(*this);
    }
}

void TrailRenderer::Record() {
    const double now = Time();
    auto& points = live_.points;
    // Runs before the emitting test, so a trail that has stopped emitting still loses its old
    // points.
    std::erase_if(points, [&](const Point& p) { return now - p.time > time; });
    if (!emitting) return;
    const Vec2 here = GetObject().Position().XY();
    // Measured from the last stored point, not the last frame, so slow movement adds up: at 0.05,
    // steps of 0.02 store a point on the third.
    if (points.empty() || (here - points.back().position).Length() >= minVertexDistance)
        points.push_back({here, now});
}

void TrailRenderer::Draw(const WorldView& view, RenderTarget& target) const {
    // A copy, so the object's present position can close the gap at the head without being stored.
    std::vector<Point> points = live_.points;
    if (emitting && !points.empty()) points.push_back({GetObject().Position().XY(), Time()});
    // A ribbon needs two points, and the age below is divided by time.
    if (points.size() < 2 || time <= 0) return;
    static thread_local std::vector<Vertex> vertices;
    static thread_local std::vector<int> indices;
    vertices.clear();
    indices.clear();
    const double now = Time();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 before = points[i > 0 ? i - 1 : i].position;
        const Vec2 after = points[i + 1 < points.size() ? i + 1 : i].position;
        Vec2 along = view.ToPixels(after) - view.ToPixels(before);
        const float length = along.Length();
        // Neighbours on the same pixel position give no direction; a fixed one avoids dividing by
        // zero.
        along = length > 0 ? along * (1 / length) : Vec2{1, 0};
        // With time 0.5, a point 0.25 s old gets t = 0.5; widths 0.2 to 0 then give a half width
        // of 0.05 units.
        const float t = Clamp01(static_cast<float>((now - points[i].time) / time));
        const float half = 0.5f * LerpUnclamped(startWidth, endWidth, t) * view.unitPixels;
        const Vec2 side = Vec2{-along.y, along.x} * half;
        const Vec2 centre = view.ToPixels(points[i].position);
        const Color c = colorGradient.Evaluate(t);
        vertices.push_back({centre + side, c, {0, 0}});
        vertices.push_back({centre - side, c, {0, 1}});
        if (i == 0) continue;
        // The previous point's first vertex: at i = 1 there are four vertices, so b = 0 and the
        // triangles are 0, 1, 2 and 1, 3, 2.
        const int b = static_cast<int>(vertices.size()) - 4;
        indices.insert(indices.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
    }
    target.DrawTriangles(nullptr, vertices, indices);
}

}  // namespace platform
