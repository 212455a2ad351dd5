// PopupStack: keeps score and praise popups that arrive close together readable. When a popup starts, every
// older one of the same kind (same name, same parent) that is still up moves a line higher, so the newest is
// always at the bottom and none covers another; one pushed past maxShown leaves early, shrinking away. Each
// glides to its place. The popup's own rise and fade play on its children, relative to this object.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

class PopupStack : public platform::ComponentOf<PopupStack> {
public:
    float lineHeight = 80;       // canvas units between two stacked popups
    int maxShown = 3;            // popups shown at once; older ones leave
    float glideSeconds = 0.04f;  // time constant of the glide to a new place
    float leaveSeconds = 0.12f;  // to shrink away when pushed out

    [[nodiscard]] const char* TypeName() const override { return "PopupStack"; }
    void OnStart() override;
    void OnUpdate() override;

    // Another popup of the kind arrived below this one.
    void PushUp();
    // Lines above its start: where it is headed.
    [[nodiscard]] int Depth() const { return depth_; }

private:
    platform::Vec3 base_;
    float lift_ = 0;  // canvas units above base_, gliding towards depth_ lines
    int depth_ = 0;
    float leaving_ = -1;  // seconds spent leaving; negative while it stays
};
