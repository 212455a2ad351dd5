#include "game/frontend/hud_text.h"

#include "game/common/comfort_settings.h"
#include "platform/core/object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"

void HudText::OnStart() {
    label_ = GetObject().GetComponent<platform::Label>();
    if (label_) baseSize_ = label_->fontSize;
}

void HudText::OnUpdate() {
    // The setting is read again only when the saves changed: a dozen labels each frame add up.
    const std::uint64_t revision = platform::Preferences::Instance().Revision();
    if (!label_ || revision == seenRevision_) return;
    seenRevision_ = revision;
    label_->fontSize = baseSize_ * (ComfortSettings::LargeText() ? ComfortSettings::kLargeTextScale : 1);
}
