// PopupStack: keeps score and praise popups that arrive close together readable. Every popup of the same kind
// (same name, same parent) that came after this one and is still up lifts it by that newer popup's line, so
// the newest is always at the bottom and none covers another, whatever size their text is set at, and the
// stack never grows past maxShown lines: one pushed out by maxShown newer ones goes at once. Each glides to
// its place. The popup's own rise and fade play on its children, relative to this object.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

class PopupStack : public platform::ComponentOf<PopupStack> {
public:
    float lineHeight = 80;       // canvas units: the least a newer popup lifts this one
    float lineSpacing = 1.25f;   // times a newer popup's font size, where that is more
    int maxShown = 3;            // popups shown at once; older ones leave
    float glideSeconds = 0.04f;  // time constant of the glide to a new place

    [[nodiscard]] const char* TypeName() const override { return "PopupStack"; }
    void OnStart() override;
    void OnUpdate() override;

    // The height this popup's line takes in the stack, canvas units.
    [[nodiscard]] float Line() const;

private:
    // Lifts from the popups that came after this one: their lines, added up, and their count.
    void Measure(float& lift, int& newer) const;

    platform::Vec3 base_;
    float lift_ = 0;  // canvas units above base_, gliding towards the lines of the newer popups
};
