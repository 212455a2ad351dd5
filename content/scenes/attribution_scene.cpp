#include "content/scenes/attribution_scene.h"

#include "content/credits/credits.h"
#include "content/ui/pause_screen.h"
#include "content/ui/screen_frame.h"
#include "content/ui/ui_kit.h"
#include "game/common/comfort_settings.h"
#include "game/common/scene_names.h"
#include "game/frontend/attribution_scene.h"
#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/render/line_breaks.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace content {
namespace {

constexpr float kWidth = 980;
// The body text is the size of the end card's lines, the names and the headings larger; large text grows
// them all as it grows the other screens' text.
constexpr float kTitleSize = 64;
constexpr float kHeadingSize = 56;
constexpr float kNameSize = 50;
constexpr float kBodySize = 44;
constexpr float kLeading = 1.3f;  // a line's pitch, in font sizes
constexpr float kTopGap = 30;     // between the header and the first line

// Stacks the list's lines downward from the top of the list, each text broken into the lines it takes.
class ListWriter {
public:
    ListWriter(platform::Scene& scene, platform::Object& list, float scale)
        : scene_(scene), list_(list), scale_(scale) {}

    // Dark ink on the light sky (about 7:1).
    void Write(const std::string& name, const std::string& text, float size, bool bold = false,
               bool italic = false) {
        platform::TextStyle style;
        style.pixelSize = size * scale_;
        style.bold = bold;
        style.italic = italic;
        const float pitch = style.pixelSize * kLeading;
        for (const std::string& line : platform::BreakLines(text, style, kWidth)) {
            auto& label = ui::Text(scene_, name, list_, {0, y_ - pitch / 2}, {kWidth, pitch}, line,
                                   style.pixelSize, bold);
            label.italic = italic;
            label.color = ui::kShadowInk;
            label.wrap = false;
            label.shrinkToFit = true;  // a word wider than the list
            y_ -= pitch;
        }
    }
    void Gap(float units) { y_ -= units * scale_; }
    // Room below the last line, so that the list scrolled to its end keeps it clear of the screen's edge.
    void End(float units) {
        ui::Rect(scene_, "End", list_, {0, y_ - units * scale_ / 2}, {kWidth, units * scale_});
    }

private:
    platform::Scene& scene_;
    platform::Object& list_;
    float scale_;
    float y_ = -kTopGap;
};

// Under the header, down to the bottom of the screen: a finger scrolls the list when it is longer.
platform::Object& BuildViewport(platform::Scene& scene, platform::Object& canvas) {
    const float height = kHeaderBottom + 960;
    platform::Object& viewport =
        ui::Rect(scene, "Viewport", canvas, {0, kHeaderBottom - height / 2}, {1080, height});
    platform::Object& list = scene.CreateObject("List", &viewport);
    // Its origin at the middle of its top edge: the lines hang from there.
    list.AddComponent<platform::RectTransform>().Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {1080, 0}, {0, 0});
    viewport.AddComponent<platform::ScrollRect>().content = &list;
    return list;
}

void BuildList(platform::Scene& scene, platform::Object& canvas, const Credits& credits) {
    const float scale = ComfortSettings::LargeText() ? ComfortSettings::kLargeTextScale : 1;
    ListWriter list(scene, BuildViewport(scene, canvas), scale);
    bool first = true;
    for (const std::string& line : credits.game) {
        list.Write("Game", line, first ? kTitleSize : kBodySize, first);
        list.Gap(first ? 10 : 14);  // a sentence broken over lines stays apart from the next
        first = false;
    }
    list.Gap(50);
    list.Write("Heading", "Made with", kHeadingSize, true);
    for (const ThirdPartyCredit& credit : credits.thirdParty) {
        list.Gap(30);
        list.Write("Name", credit.name, kNameSize, true);
        list.Write("What", credit.what, kBodySize);
        list.Write("Licence", credit.licence, kBodySize, false, true);
    }
    list.End(60);
}

}  // namespace

void BuildAttributionScene(platform::Scene& scene) {
    platform::Object& canvas = *BuildScreenCanvas(scene).canvas;
    BuildList(scene, canvas, LoadCredits());
    platform::Button& back = BuildScreenHeader(scene, canvas, "Credits", true);
    canvas.AddComponent<AttributionScene>().backButton = &back;
    BuildPauseScreen(scene, canvas, nullptr);
}

void RegisterAttributionScene() {
    platform::SceneRegistry::Register(scene_names::kAttribution, BuildAttributionScene);
}

}  // namespace content
