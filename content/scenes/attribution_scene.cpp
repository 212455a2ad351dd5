#include "content/scenes/attribution_scene.h"

#include "content/credits/credits.h"
#include "content/ui/pause_screen.h"
#include "content/ui/screen_frame.h"
#include "content/ui/ui_kit.h"
#include "game/common/scene_names.h"
#include "game/frontend/attribution_scene.h"
#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace content {
namespace {

constexpr float kTop = 660;
constexpr float kGameLine = 56;
constexpr float kEntry = 150;
constexpr float kWidth = 980;

// Dark ink on the light sky (about 7:1), at sizes that read on a phone.
platform::Label& Line(platform::Scene& scene, const std::string& name, platform::Object& parent, float y,
                      float height, const std::string& text, float size, bool bold = false) {
    auto& label = ui::Text(scene, name, parent, {0, y}, {kWidth, height}, text, size, bold);
    label.color = ui::kShadowInk;
    label.wrap = false;
    label.shrinkToFit = true;  // the longest licence keeps to its one line
    return label;
}

void BuildList(platform::Scene& scene, platform::Object& canvas, const Credits& credits) {
    platform::Object& list = ui::Rect(scene, "List", canvas, {0, 0}, {kWidth, 1600});
    float y = kTop;
    for (const std::string& line : credits.game) {
        const bool first = y == kTop;
        Line(scene, "Game", list, y, kGameLine, line, first ? 56 : 34, first);
        y -= first ? kGameLine + 10 : kGameLine;
    }
    y -= 50;
    Line(scene, "Heading", list, y, 70, "Made with", 50, true);
    y -= 100;
    for (const ThirdPartyCredit& credit : credits.thirdParty) {
        platform::Object& entry = ui::Rect(scene, "Credit " + credit.name, list, {0, y}, {kWidth, kEntry});
        Line(scene, "Name", entry, 42, 54, credit.name, 42, true);
        Line(scene, "What", entry, -4, 42, credit.what, 34);
        Line(scene, "Licence", entry, -46, 42, credit.licence, 34).italic = true;
        y -= kEntry;
    }
}

}  // namespace

void BuildAttributionScene(platform::Scene& scene) {
    platform::Object& canvas = *BuildScreenCanvas(scene).canvas;
    platform::Button& back = BuildScreenHeader(scene, canvas, "Credits", false);
    BuildList(scene, canvas, LoadCredits());
    canvas.AddComponent<AttributionScene>().backButton = &back;
    BuildPauseScreen(scene, canvas, nullptr);
}

void RegisterAttributionScene() {
    platform::SceneRegistry::Register(scene_names::kAttribution, BuildAttributionScene);
}

}  // namespace content
