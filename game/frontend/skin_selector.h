// SkinSelector: the skin shop of the scene "SkinSelection". The gameplay scene keeps one out of sight for its
// skin table, which the ball's skin display reads; the shop's own behaviour arrives with the shop.
#pragma once

#include <vector>

#include "game/ball/skin.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class SkinSelector : public platform::ComponentOf<SkinSelector> {
public:
    std::vector<platform::Ref<Skin>> skins;  // the skin table, in slot order; set in the scene

    [[nodiscard]] const char* TypeName() const override { return "SkinSelector"; }
};
