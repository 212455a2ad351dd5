// ScrollRect: lets a finger drag `content` up and down inside this object's rectangle (the viewport), as a
// list on a phone scrolls. The content's extent is where its lowest child ends, measured each frame, so the
// list may grow and shrink; the content never moves above its starting place nor further than its extent
// allows. Presses on buttons inside still click; a drag that ends on the button it began on counts as a tap.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {

class Object;

class ScrollRect : public ComponentOf<ScrollRect> {
public:
    Ref<Object> content;  // moved vertically; its children are the list; set in the scene

    [[nodiscard]] const char* TypeName() const override { return "ScrollRect"; }
    void OnStart() override;
    void OnUpdate() override;

    // Canvas units the content has moved up from its starting place.
    [[nodiscard]] float Offset() const { return offset_; }
    // Moves the content to offset (clamped to what the list allows).
    void ScrollTo(float offset);
    // How far the content can move: its extent below the viewport's height, 0 when it fits.
    [[nodiscard]] float MaxOffset() const;

private:
    float restY_ = 0;
    float offset_ = 0;
    int touch_ = -1;  // the finger dragging the list, or -1
};

}  // namespace platform
