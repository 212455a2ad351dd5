// ObjectWeightAdjuster: sits on a bar and makes its height the value of its slider — at 0 the bar is gone, at
// 1 it has its object's own height — so the weights of a group compare at a glance.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/slider.h"

class ObjectWeightAdjuster : public platform::ComponentOf<ObjectWeightAdjuster> {
public:
    platform::Ref<platform::Slider> corrispondingSlider;

    [[nodiscard]] const char* TypeName() const override { return "ObjectWeightAdjuster"; }
    void OnCreate() override { Adjust(); }
    void OnUpdate() override { Adjust(); }

private:
    // Local scale (1, value, 1).
    void Adjust();
};
