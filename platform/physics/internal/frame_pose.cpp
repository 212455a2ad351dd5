/*
 * Composes an object's local transforms up through its parents, to a body's object or to the root.
 */
#include "platform/physics/internal/frame_pose.h"

#include <cassert>

#include "platform/core/object.h"

namespace platform::internal {

FramePose PoseInFrame(const Object& object, const Object* frameObject) {
    // The frame's scale still enters here, since a Box2D body has a position and an angle but no
    // scale.
    if (&object == frameObject) {
        const Vec3 s = object.LossyScale();
        return {{0, 0}, 0, {s.x, s.y}};
    }
    const Vec3 p = object.LocalPosition();
    const Vec3 s = object.LocalScale();
    if (!object.Parent()) {
        assert(!frameObject && "the frame must be an ancestor");
        return {{p.x, p.y}, object.LocalRotation(), {s.x, s.y}};
    }
    const FramePose parent = PoseInFrame(*object.Parent(), frameObject);
    return {parent.Apply({p.x, p.y}),
            parent.rotation + object.LocalRotation(),
            {parent.scale.x * s.x, parent.scale.y * s.y}};
}

// The sum may wrap around; it serves only to be compared for equality.
std::uint32_t ChainVersion(const Object& object) {
    std::uint32_t sum = 0;
    for (const Object* o = &object; o; o = o->Parent()) sum += o->TransformVersion();
    return sum;
}

}  // namespace platform::internal
