#include "game/flow/popup_stack.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scene.h"

void PopupStack::OnStart() {
    platform::Object& self = GetObject();
    base_ = self.LocalPosition();
    if (!self.Parent()) return;
    // Children keep their creation order: the ones before this popup are the older ones.
    for (platform::Object* other : self.Parent()->Children()) {
        if (other == &self) break;
        if (other->Name() != self.Name() || !other->ActiveInHierarchy()) continue;
        if (auto* stack = other->GetComponent<PopupStack>()) stack->PushUp();
    }
}

void PopupStack::PushUp() {
    ++depth_;
    if (depth_ >= maxShown && leaving_ < 0) leaving_ = 0;
}

void PopupStack::OnUpdate() {
    const float dt = DeltaTime();
    // Eases out: most of the way at once, so a popup pushed several lines at a time is not caught up.
    const float target = lineHeight * static_cast<float>(depth_);
    const float share = glideSeconds > 0 ? 1 - std::exp(-dt / glideSeconds) : 1;
    lift_ += (target - lift_) * share;
    platform::Object& self = GetObject();
    self.SetLocalPosition({base_.x, base_.y + lift_, base_.z});
    if (leaving_ < 0) return;
    leaving_ += dt;
    const float left = leaveSeconds > 0 ? 1 - leaving_ / leaveSeconds : 0;
    if (left <= 0) {
        GetScene().Destroy(self);
        return;
    }
    self.SetLocalScale({left, left, 1});
}
