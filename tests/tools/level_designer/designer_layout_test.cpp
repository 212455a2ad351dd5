#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "designer_fixture.h"
#include "platform/render/screen.h"
#include "platform/render/text_style.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "support/ui_layout.h"
#include "tools/level_designer/object_weight_adjuster.h"
#include "tools/level_designer/simulation_runner.h"
#include "tools/level_designer/weight_controls.h"

namespace {

using platform::Bounds;
using platform::Object;
using platform::Vec2;
using testing_support::Overlap;
using testing_support::WorldRectOf;

// Where a control draws: a slider's handle sticks out of its track at both ends.
Bounds DrawnRectOf(const Object& o) {
    Bounds b = WorldRectOf(o);
    if (const auto* slider = o.GetComponent<platform::Slider>()) {
        const float half = slider->handleSize * 0.5f;
        const float overhang = std::max(0.0f, half - b.Size().y * 0.5f);
        b.min = b.min - Vec2{half, overhang};
        b.max = b.max + Vec2{half, overhang};
    }
    return b;
}

bool IsControl(const Object& o) {
    return o.GetComponent<platform::Label>() || o.GetComponent<platform::Slider>() ||
           o.GetComponent<platform::InputField>() || o.GetComponent<platform::Button>() ||
           o.GetComponent<LevelPreview>() || o.GetComponent<ObjectWeightAdjuster>();
}

bool IsWithin(const Object& o, const Object& ancestor) {
    for (const Object* p = o.Parent(); p; p = p->Parent())
        if (p == &ancestor) return true;
    return false;
}

void Collect(Object& o, std::vector<Object*>& out) {
    if (!o.ActiveInHierarchy()) return;
    if (o.GetComponent<platform::RectTransform>() && IsControl(o)) out.push_back(&o);
    for (Object* child : o.Children()) Collect(*child, out);
}

// The lines a label's text takes as the screen sets it (shrunk to fit where it shrinks), broken only between
// words; nothing when a word is wider than the label, so it would break inside the word or run out of it.
std::optional<int> LinesOf(const platform::Label& label, float pixelsPerUnit) {
    platform::TextStyle style;
    style.pixelSize = label.FittedSize() * pixelsPerUnit;
    style.bold = label.bold;
    style.italic = label.italic;
    const float width = WorldRectOf(label.GetObject()).Size().x * pixelsPerUnit;
    if (!label.wrap) {
        if (platform::MeasureText(label.ShownText(), style).x > width + 1) return std::nullopt;
        return 1;
    }
    std::istringstream words(label.ShownText());
    std::string word, line;
    int lines = 0;
    while (words >> word) {
        if (platform::MeasureText(word, style).x > width) return std::nullopt;
        if (!line.empty() && platform::MeasureText(line + " " + word, style).x <= width) {
            line += " " + word;
            continue;
        }
        line = word;
        ++lines;
    }
    return lines;
}

// The controls' panel is drawn at its own proportions, so its rounded corners stay round rather than swell
// into ellipses that cut into the title.
class DesignerPanelTest : public DesignerFixture {};

TEST_F(DesignerPanelTest, TheControlsPanelKeepsItsPictureInProportion) {
    const Object* panel = app_->CurrentScene().Find("Canvas/ControlsPanel");
    ASSERT_NE(panel, nullptr);
    const platform::Sprite& sprite = panel->GetComponent<platform::Image>()->sprite;
    const Vec2 size = panel->GetComponent<platform::RectTransform>()->Size();
    ASSERT_GT(sprite.PixelHeight(), 0);
    EXPECT_NEAR(static_cast<float>(sprite.PixelWidth()) / static_cast<float>(sprite.PixelHeight()),
                size.x / size.y, 0.02f);
}

// Every text on the designer's screen, at the default window, a phone's and a wide one, in the widest states
// its readouts reach: each label's text is no smaller than the smallest the screen sets, stays inside its
// rectangle, broken only between words, and no label's rectangle runs into another control.
class DesignerLayoutTest : public DesignerFixture, public ::testing::WithParamInterface<Vec2> {
protected:
    // Canvas units: 7 pixels in a phone's window, 390 wide.
    static constexpr float kSmallest = 20;

    void SetUp() override {
        DesignerFixture::SetUp();
        platform::Screen::SetWindowSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    }
    void TearDown() override {
        platform::Screen::SetWindowSize(540, 960);
        DesignerFixture::TearDown();
    }

    void ExpectTidy(const std::string& state) {
        Frames(2);
        std::vector<Object*> controls;
        Collect(*app_->CurrentScene().Find("Canvas"), controls);
        const float pixelsPerUnit = platform::Canvas::Scale();
        for (const Object* o : controls) {
            const auto* label = o->GetComponent<platform::Label>();
            if (!label) continue;
            const std::string where = state + ": " + o->Name() + " \"" + label->text + "\"";
            const auto lines = LinesOf(*label, pixelsPerUnit);
            if (!lines) {
                ADD_FAILURE() << where << " breaks inside a word or runs out of its rectangle";
                continue;
            }
            EXPECT_GE(label->FittedSize(), kSmallest) << where << " reads smaller than the smallest text";
            platform::TextStyle style;
            style.pixelSize = label->FittedSize() * pixelsPerUnit;
            const float lineHeight = platform::MeasureText("Hg", style).y;
            EXPECT_LE(static_cast<float>(*lines) * lineHeight, WorldRectOf(*o).Size().y * pixelsPerUnit + 1)
                << where << " takes " << *lines << " lines, more than its rectangle holds";
            // A button's own label lies inside the button.
            if (o->GetComponentInParent<platform::Button>() != nullptr &&
                !o->GetComponent<platform::Button>())
                continue;
            for (const Object* other : controls) {
                if (other == o || IsWithin(*other, *o) || IsWithin(*o, *other)) continue;
                EXPECT_FALSE(Overlap(WorldRectOf(*o), DrawnRectOf(*other)))
                    << where << " runs into " << other->Name();
            }
        }
    }

    void SetWeights(float value) {
        for (const WeightControl& control : kWeightControls) Slider(control.name).SetValue(value);
    }
};

TEST_P(DesignerLayoutTest, EveryTextFitsAndNothingOverlaps) {
    ExpectTidy("as it starts");

    // The widest values, bars at full height, shares of a crowded group.
    SetWeights(9.99f);
    Slider("levelStepsLengthSlider").SetValue(400);
    ExpectTidy("every weight at 9.99");

    // One weight per group: a whole group's share, and everything else at none.
    SetWeights(0);
    for (const char* name :
         {"brickStandardSlider", "enemySpikeSlider", "enemySideCannon45Slider", "powerupNoSlider"})
        Slider(name).SetValue(10);
    ExpectTidy("one weight a group");

    // The longest messages the status line, the preview's caption and the simulation show.
    Field("levelStepSize").SetText("1000");
    Get<platform::Button>("Canvas/save").Click();
    ExpectTidy("a step size out of range");
    Field("openLevelNumberBegin").SetText("2147483646");
    Field("openLevelNumberEnd").SetText("2147483647");
    Get<platform::Button>("Canvas/open").Click();
    ExpectTidy("a missing file");
    auto& runner = Get<SimulationRunner>("Canvas/Simulation");
    // Per measure: finished, deaths a try, the four causes, stars a run, time.
    const char* const widest[SimulationRunner::kMeasures] = {"100 %", "1.00", "1.00", "1.00",
                                                             "1.00",  "1.00", "99.9", "360.0 s"};
    for (std::size_t m = 0; m < SimulationRunner::kMeasures; ++m)
        for (const auto& cell : runner.cells[m]) cell->text = widest[m];
    for (const char* progress :
         {"simulating: 599 of 600", "seeds 1 to 50, 3 tries a run", "a worker quit at 599 of 600"}) {
        runner.progress->text = progress;
        ExpectTidy(std::string("simulation saying ") + progress);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DesignerLayoutTest,
                         ::testing::Values(Vec2{540, 960}, Vec2{390, 844}, Vec2{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
