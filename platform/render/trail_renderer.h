// TrailRenderer: a ribbon left behind by its moving object. The object's world position is recorded after the
// timed tasks of each frame whenever it has moved minVertexDistance from the last point; points older than
// `time` seconds fall away. Along the ribbon, from the object (0) to the oldest point (1), the width runs
// from startWidth to endWidth and the colour follows colorGradient. A copy (from a template) starts with no
// points.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/gradient.h"
#include "platform/render/render_world.h"

namespace platform {

class TrailRenderer : public ComponentOf<TrailRenderer>, public Drawable {
public:
    float time = 0.5f;                // seconds a point lasts
    float startWidth = 0.2f;          // world units, at the object
    float endWidth = 0;               // world units, at the oldest point
    float minVertexDistance = 0.05f;  // world units between recorded points
    Gradient colorGradient;
    bool emitting = true;  // records new points; when false the trail fades away
    int sortingOrder = 0;

    [[nodiscard]] const char* TypeName() const override { return "TrailRenderer"; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Forgets every point (after a jump, so no ribbon stretches across it).
    void Clear() { live_.points.clear(); }
    [[nodiscard]] int PointCount() const { return static_cast<int>(live_.points.size()); }
    // Records this frame's position and drops old points (the scene's RenderWorld calls it).
    void Record();

    [[nodiscard]] int SortingOrder() const override { return sortingOrder; }
    [[nodiscard]] const Object& DrawnObject() const override { return GetObject(); }
    void Draw(const WorldView& view, RenderTarget& target) const override;

private:
    struct Point {
        Vec2 position;
        double time;
    };
    struct Live {
        std::vector<Point> points;  // oldest first
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) { return *this; }
    };
    void Unregister();

    Live live_;
};

}  // namespace platform
