#include "game/flow/popup_stack.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/ui/label.h"

void PopupStack::OnStart() {
    base_ = GetObject().LocalPosition();
}

float PopupStack::Line() const {
    const auto* label = GetObject().GetComponentInChildren<platform::Label>();
    return std::max(lineHeight, label ? label->fontSize * lineSpacing : 0);
}

void PopupStack::Measure(float& lift, int& newer) const {
    lift = 0;
    newer = 0;
    const platform::Object& self = GetObject();
    if (!self.Parent()) return;
    // Children keep their creation order: the ones after this popup are the newer ones.
    bool after = false;
    for (const platform::Object* other : self.Parent()->Children()) {
        if (other == &self) {
            after = true;
            continue;
        }
        if (!after || other->Name() != self.Name() || !other->ActiveInHierarchy()) continue;
        if (const auto* stack = other->GetComponent<PopupStack>()) {
            lift += stack->Line();
            ++newer;
        }
    }
}

void PopupStack::OnUpdate() {
    float target = 0;
    int newer = 0;
    Measure(target, newer);
    // Pushed out, it goes at once: lifted above the stack's top line it would rise into what lies above the
    // stack (the HUD's best score), and left where it stands it would cover the one lifted into its place.
    if (newer >= maxShown) {
        GetScene().Destroy(GetObject());
        return;
    }
    // Eases out: most of the way at once, so a popup lifted several lines at a time is not caught up.
    const float share = glideSeconds > 0 ? 1 - std::exp(-DeltaTime() / glideSeconds) : 1;
    lift_ += (target - lift_) * share;
    GetObject().SetLocalPosition({base_.x, base_.y + lift_, base_.z});
}
