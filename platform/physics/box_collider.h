// BoxCollider: a box collider, size × size centred on offset in its object's local space (see Collider).
#pragma once

#include "platform/physics/collider.h"

namespace platform {

class BoxCollider final : public ComponentOf<BoxCollider, Collider> {
public:
    [[nodiscard]] const char* TypeName() const override { return "BoxCollider"; }

    // Local units, both sides above zero; 1 × 1 by default.
    [[nodiscard]] Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    // Local units from the object's origin to the box centre.
    [[nodiscard]] Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    [[nodiscard]] Outline LocalOutline() const override;

private:
    Vec2 size_{1, 1};
    Vec2 offset_;
};

}  // namespace platform
