// Where the shop puts a slot: two columns across the view, rows downward from the top of the slots' parent,
// paddingY apart. Odd indexes (1-based) fill the left column, even ones the right; k = the row from 1.
#pragma once

#include <cstdint>

#include "platform/core/math.h"

// The slot's local position under its parent (x from the parent's left edge, y down from its top as
// negative values). viewWidth and slotHeight in the units the parent is laid out in.
[[nodiscard]] platform::Vec2 SkinSlotPosition(std::int32_t index, float viewWidth, float slotHeight,
                                              float paddingY);
