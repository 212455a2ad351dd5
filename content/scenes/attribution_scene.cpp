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

void BuildList(platform::Scene& scene, platform::Object& canvas, const Credits& credits) {
    platform::Object& list = ui::Rect(scene, "List", canvas, {0, 0}, {kWidth, 1600});
    float y = kTop;
    for (const std::string& line : credits.game) {
        const bool first = y == kTop;
        ui::Text(scene, "Game", list, {0, y}, {kWidth, kGameLine}, line, first ? 56 : 32, first);
        y -= first ? kGameLine + 10 : kGameLine;
    }
    y -= 50;
    ui::Text(scene, "Heading", list, {0, y}, {kWidth, 70}, "Made with", 50, true).color = ui::kAccent;
    y -= 100;
    for (const ThirdPartyCredit& credit : credits.thirdParty) {
        platform::Object& entry = ui::Rect(scene, "Credit " + credit.name, list, {0, y}, {kWidth, kEntry});
        ui::Text(scene, "Name", entry, {0, 40}, {kWidth, 54}, credit.name, 42, true);
        ui::Text(scene, "What", entry, {0, -4}, {kWidth, 40}, credit.what, 30);
        ui::Text(scene, "Licence", entry, {0, -44}, {kWidth, 40}, credit.licence, 30).italic = true;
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
