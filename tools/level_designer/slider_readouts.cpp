/*
 * Formats slider values and weight shares as text and puts them on the label of the component's
 * own object. The components recompute each update and hold no copy of the last value.
 */
#include "tools/level_designer/slider_readouts.h"

#include <cmath>
#include <cstdio>

#include "platform/core/object.h"
#include "platform/ui/label.h"

namespace {

void Show(platform::Object& object, const std::string& text) {
    if (auto* label = object.GetComponent<platform::Label>(); label && label->text != text)
        label->text = text;
}

}  // namespace

std::string ValueText(float value, bool wholeNumbers) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, wholeNumbers ? "%.0f" : "%.2f", static_cast<double>(value));
    std::string text = buffer;
    // Returning here protects whole numbers from the trimming below, which would turn "10" into
    // "1".
    if (wholeNumbers) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A small negative such as -0.004 prints as "-0.00" and trims to "-0".
    return text == "-0" ? "0" : text;
}

std::string ShareText(float value, float groupSum) {
    // Written as a negation so that a sum that is not a number also gives "-".
    if (!(groupSum > 0)) return "-";
    return std::to_string(static_cast<int>(std::lround(100.0 * value / groupSum))) + " %";
}

void SliderValueText::OnUpdate() {
    if (slider) Show(GetObject(), ValueText(slider->Value(), slider->wholeNumbers));
}

float GroupSum(const std::vector<platform::Ref<platform::Slider>>& group) {
    float sum = 0;
    for (const auto& member : group)
        if (member) sum += member->Value();
    return sum;
}

void WeightShareText::OnUpdate() {
    if (slider) Show(GetObject(), ShareText(slider->Value(), GroupSum(group)));
}
