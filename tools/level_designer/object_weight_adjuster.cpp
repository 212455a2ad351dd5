/*
 * Scales the bar's height by its slider, leaving it alone when none is set.
 */
#include "tools/level_designer/object_weight_adjuster.h"

#include "platform/core/object.h"

void ObjectWeightAdjuster::Adjust() {
    if (!corrispondingSlider) return;
    GetObject().SetLocalScale({1, corrispondingSlider->Value(), 1});
}
