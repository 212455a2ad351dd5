// ObjectWeightAdjuster: sits on a bar and makes its height its slider's share of the group's weights, the
// share the label under it prints: at 0 % the bar is gone, at 100 % it is fullScale times its object's own
// height. A weight above the sliders' usual scale (an opened file's) still fits its bar.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/slider.h"

class ObjectWeightAdjuster : public platform::ComponentOf<ObjectWeightAdjuster> {
public:
    platform::Ref<platform::Slider> corrispondingSlider;
    std::vector<platform::Ref<platform::Slider>> group;  // every weight of its group, itself included
    float fullScale = 1;                                 // the bar's vertical scale at a share of 100 %

    [[nodiscard]] const char* TypeName() const override { return "ObjectWeightAdjuster"; }
    void OnCreate() override { Adjust(); }
    void OnUpdate() override { Adjust(); }

private:
    // Local scale (1, share × fullScale, 1); a group without weight shows no bar.
    void Adjust();
};
