// FramePose: where an object sits relative to a body's frame (the body object's position and rotation,
// without its scale), composed from the local transforms along the way. Composing locals instead of
// converting world coordinates keeps a compound shape bit-for-bit the same while its body moves, so a body's
// move never rebuilds its fixtures.
#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace platform {
class Object;
}

namespace platform::internal {

struct FramePose {
    Vec2 offset;
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};

    // A point of the object's local space in the frame.
    [[nodiscard]] Vec2 Apply(Vec2 local) const {
        return offset + Rotate({local.x * scale.x, local.y * scale.y}, rotation);
    }
};

// The pose of object in the frame of its ancestor frameObject (the object itself included), or in the world
// when frameObject is nullptr.
FramePose PoseInFrame(const Object& object, const Object* frameObject);

// Changes whenever the object or an ancestor gets a new local transform or parent.
std::uint32_t ChainVersion(const Object& object);

}  // namespace platform::internal
