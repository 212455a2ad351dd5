// Conversions between the engine's maths types and Box2D's, for the physics implementation only.
#pragma once

#include <box2d/box2d.h>

#include "platform/core/math.h"

namespace platform::internal {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}
inline float ToRadians(float degrees) {
    return degrees * kDegToRad;
}
inline float ToDegrees(float radians) {
    return radians / kDegToRad;
}

}  // namespace platform::internal
