// The star counter of a screen: a star icon and the balance, with the counter's own animations; the Stars
// wallet sits on it.
#pragma once

#include "platform/core/math.h"

namespace platform {
class Object;
class Scene;
}  // namespace platform
class Stars;

namespace content {

// "StarCounter" under parent, centred at position (canvas units).
Stars& BuildStarCounter(platform::Scene& scene, platform::Object& parent, platform::Vec2 position);

}  // namespace content
