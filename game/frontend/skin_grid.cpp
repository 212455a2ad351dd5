#include "game/frontend/skin_grid.h"

platform::Vec2 SkinSlotPosition(std::int32_t index, float viewWidth, float slotHeight, float paddingY) {
    const float h = slotHeight;
    const float y0 = 0.5f * h - h * (0.5f / paddingY);
    const bool left = index % 2 != 0;
    const float x = left ? 0.25f * viewWidth : 0.75f * viewWidth;
    // In 64 bits: the row of the last index is still exact.
    const float k = static_cast<float>(left ? (static_cast<std::int64_t>(index) + 1) / 2 : index / 2);
    return {x, y0 - (k * paddingY + k * h)};
}
