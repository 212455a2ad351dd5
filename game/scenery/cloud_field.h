// What the two cloud components share: placing one cloud of a field and wrapping it round the view. A cloud
// is a copy of a template with a sprite renderer and a weightless rigidbody; it drifts right by its own
// velocity, and once it has drifted fully out on the right it comes back just out on the left.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"

namespace platform {
class Object;
class Scene;
}  // namespace platform

namespace cloud_field {

// A placed cloud and its parallax factor.
using Cloud = std::pair<platform::Ref<platform::Object>, float>;

// A copy of cloud at `at` (no rotation), its scale multiplied by factor, one of pictures drawn at random
// (none when pictures is empty), white at half opacity, drifting right at a speed drawn from [slowest,
// fastest] units per second.
platform::Object& Place(platform::Scene& scene, const platform::Object& cloud, platform::Vec2 at,
                        float factor, const std::vector<platform::Sprite>& pictures, float slowest,
                        float fastest);

// Where a cloud at x goes: beyond reach (cw/2 + W, the cloud's half width plus the view's) back to -reach,
// anywhere else (reach itself included) nowhere.
[[nodiscard]] float WrappedX(float x, float reach);

// Where a cloud at x is once it has drifted distance units to the right, wrapping round as often as it
// passes reach (a cloud that slept out of sight catches up with its drift in one go).
[[nodiscard]] float DriftedX(float x, float distance, float reach);

// Wraps the cloud round the view, keeping its height; reach as above.
void Wrap(platform::Object& cloud, float reach);

}  // namespace cloud_field
