// Labels that read sliders out: a slider's value as text, and a weight's share of its group in percent, so a
// designer sees the odds a tier gives each choice. Both follow their sliders every frame.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/slider.h"

// The value as a designer reads it: a whole number without decimals, else at most two ("0.07", "3.5").
std::string ValueText(float value, bool wholeNumbers);
// value's share of the group's sum in whole percent ("25 %"); a group without weight shows "-".
std::string ShareText(float value, float groupSum);
// The sum of the group's sliders' values (missing sliders count nothing).
float GroupSum(const std::vector<platform::Ref<platform::Slider>>& group);

class SliderValueText : public platform::ComponentOf<SliderValueText> {
public:
    platform::Ref<platform::Slider> slider;  // the label on this object shows its value

    [[nodiscard]] const char* TypeName() const override { return "SliderValueText"; }
    void OnUpdate() override;
};

class WeightShareText : public platform::ComponentOf<WeightShareText> {
public:
    platform::Ref<platform::Slider> slider;              // the weight shown
    std::vector<platform::Ref<platform::Slider>> group;  // every weight of its group, itself included

    [[nodiscard]] const char* TypeName() const override { return "WeightShareText"; }
    void OnUpdate() override;
};
