/*
 * Recomputes a bar's vertical scale from live slider values on each update.
 */
#include "tools/level_designer/object_weight_adjuster.h"

#include "platform/core/object.h"
#include "tools/level_designer/slider_readouts.h"

void ObjectWeightAdjuster::Adjust() {
    if (!corrispondingSlider) return;
    const float sum = GroupSum(group);
    // Avoids dividing by zero; value 30 with sum 120 gives 0.25.
    const float share = sum > 0 ? corrispondingSlider->Value() / sum : 0;
    GetObject().SetLocalScale({1, share * fullScale, 1});
}
