// HudText: a label of the HUD that follows the large-text comfort setting. Its font size is the one the
// scene gave it, times ComfortSettings::kLargeTextScale while large text is on; a switch in the settings
// panel shows at the next frame.
#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace platform {
class Label;
}  // namespace platform

class HudText : public platform::ComponentOf<HudText> {
public:
    [[nodiscard]] const char* TypeName() const override { return "HudText"; }
    void OnStart() override;
    void OnUpdate() override;

private:
    platform::Label* label_ = nullptr;
    float baseSize_ = 0;
    std::uint64_t seenRevision_ = 0;  // of the saves, when the size was last set
};
