// SkinSlot: one slot of the skin shop's grid — the skin it shows, the live user-interface object (a copy of
// one of the three slot templates) and its 1-based place in the grid. A plain record, shared between the
// shop's list and the click actions of the slot's button, so that a change to it is seen by both.
#pragma once

#include <cstdint>

#include "game/common/skin.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

struct SkinSlot {
    SkinSlot(platform::Ref<Skin> sk, platform::Ref<platform::Object> obj, std::int32_t i)
        : skin(sk), slot(obj), index(i) {}

    platform::Ref<Skin> skin;
    platform::Ref<platform::Object> slot;
    std::int32_t index;
};
