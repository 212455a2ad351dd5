#include "game/frontend/hud_text.h"

#include "game/common/comfort_settings.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"

void HudText::OnStart() {
    label_ = GetObject().GetComponent<platform::Label>();
    if (label_) baseSize_ = label_->fontSize;
}

void HudText::OnUpdate() {
    if (label_)
        label_->fontSize = baseSize_ * (ComfortSettings::LargeText() ? ComfortSettings::kLargeTextScale : 1);
}
