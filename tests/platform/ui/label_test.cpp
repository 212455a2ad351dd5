/*
 * Renders a label into a software target and judges it by the dark pixels it leaves, then checks
 * the text it reports. The fixture sets black text over a full-canvas image, so dark pixels stand
 * for ink. Tests change the label's fields or its object's scale and draw again, comparing ink
 * counts or the ink's bounding box with the label's rectangle. Rectangles are placed in canvas
 * units, while pixels are counted in a window half that size.
 */
#include "platform/ui/label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/render/render_target.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_system.h"

namespace platform::test {
namespace {

class LabelTest : public UiTest {
protected:
    // The base set-up runs first because Place builds on its scene. The canvas is 1080 by 1920
    // with its origin in the middle and y upwards, so the label's centre (200, 400) lands at
    // window x (540 + 200) / 2 = 370 and y (960 - 400) / 2 = 280.
    void SetUp() override {
        UiTest::SetUp();
        Place("Background", {0, 0}, {1080, 1920}).AddComponent<Image>();
        // Window box: x 270..470, y 250..310.
        label = &Place("Label", {200, 400}, {400, 120}).AddComponent<Label>("HELLO", 60, Color{0, 0, 0, 1});
    }

    struct Ink {
        int inside = 0;
        int outside = 0;
        int leftHalf = 0;
    };
    // Dark pixels inside and outside the label's window box.
    Ink Draw() {
        auto target = RenderTarget::CreateSoftware(540, 960);
        DrawUi(scene, *target);
        const Bitmap shot = target->ReadPixels();
        Ink ink;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x) {
                // Red alone is enough to tell black text from a light ground; the threshold leaves
                // out the fainter half of the smoothed glyph edges.
                if (shot.At(x, y).r > 128) continue;
                const bool in = x >= 270 && x < 470 && y >= 250 && y < 310;
                (in ? ink.inside : ink.outside)++;
                if (in && x < 370) ink.leftHalf++;
            }
        return ink;
    }

    // The box around the dark pixels drawn, window pixels (x, y of its corners, right and bottom outside).
    ScreenRect InkBox() {
        auto target = RenderTarget::CreateSoftware(540, 960);
        DrawUi(scene, *target);
        const Bitmap shot = target->ReadPixels();
        // The edges start inverted so that the first dark pixel sets all four. Without any ink the
        // width and height come out negative, so callers need visible text.
        int left = shot.Width(), top = shot.Height(), right = 0, bottom = 0;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x)
                if (shot.At(x, y).r <= 128) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
        return {float(left), float(top), float(right - left), float(bottom - top)};
    }

    // The height of a line of text at the label's own size, unshrunk.
    float LineHeight(const char* text) const {
        TextStyle style;
        style.pixelSize = label->fontSize;
        return MeasureText(text, style).y;
    }

    Label* label = nullptr;
};

TEST_F(LabelTest, ItsPixelsLandInsideItsRectangle) {
    const Ink regular = Draw();
    EXPECT_GT(regular.inside, 200);
    EXPECT_EQ(regular.outside, 0);

    label->bold = true;
    const Ink bold = Draw();
    EXPECT_GT(bold.inside, regular.inside);
    EXPECT_EQ(bold.outside, 0);

    label->bold = false;
    label->text = "HI";
    label->horizontal = HorizontalAlign::Left;
    const Ink left = Draw();
    // Centred text would straddle the box's middle at x = 370; left-aligned, the short word must
    // stay wholly to the left of it.
    EXPECT_EQ(left.inside, left.leftHalf);

    label->text = "";
    EXPECT_EQ(Draw().inside, 0);
}

TEST_F(LabelTest, ShrinkToFitKeepsALongLineInsideItsRectangle) {
    label->text = "HELLO HELLO HELLO";
    // Without wrapping the text stays on one line and has to overflow sideways, which gives the
    // shrinking below something to correct.
    label->wrap = false;
    EXPECT_GT(Draw().outside, 0) << "unshrunk, the line runs past the rectangle";
    // TextSize is in canvas units, so it is compared with the rectangle's width of 400 and not
    // with the 200 window pixels that Draw tests.
    EXPECT_GT(label->TextSize().x, 400);

    label->shrinkToFit = true;
    const Ink shrunk = Draw();
    EXPECT_GT(shrunk.inside, 200);
    EXPECT_EQ(shrunk.outside, 0);
    EXPECT_LE(label->TextSize().x, 400.5f);

    label->text = "HI";
    // Shrinking is still on here, which shows that it only reduces text that does not fit and
    // never enlarges or reduces the rest.
    EXPECT_NEAR(label->TextSize().y, LineHeight("HI"), 1) << "a short line keeps its size";
}

// A label's scale (a popup's pop) scales its text about the rectangle's pivot, its middle here, and
// alignment holds in the scaled rectangle: window box at scale 1 x 270..470, y 250..310.
TEST_F(LabelTest, ItsTextGrowsAndShrinksWithItsScale) {
    const ScreenRect plain = InkBox();
    struct Case {
        float scale;
        HorizontalAlign horizontal;
        float boxLeft;  // the scaled rectangle's left edge, window pixels
    };
    // The box is 200 pixels wide about x = 370, so its left edge is 370 - 100 * 0.5 = 320 at half
    // scale and 370 - 100 * 1.5 = 220 at one and a half.
    for (const Case c : {Case{0.5f, HorizontalAlign::Center, 320}, Case{1.5f, HorizontalAlign::Center, 220},
                         Case{0.5f, HorizontalAlign::Left, 320}, Case{1.5f, HorizontalAlign::Left, 220}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", align " << int(c.horizontal));
        label->horizontal = c.horizontal;
        // The scale is set outright, not multiplied in, so each case starts afresh and can be
        // compared with the ink measured at scale 1.
        label->GetObject().SetLocalScale({c.scale, c.scale, 1});
        const ScreenRect ink = InkBox();
        EXPECT_NEAR(ink.width, plain.width * c.scale, plain.width * 0.1f);
        EXPECT_NEAR(ink.height, plain.height * c.scale, plain.height * 0.15f);
        EXPECT_NEAR(ink.Center().y, 280, 3) << "the middle stays put";
        if (c.horizontal == HorizontalAlign::Center)
            EXPECT_NEAR(ink.Center().x, 370, 3);
        else
            EXPECT_NEAR(ink.x, c.boxLeft, 4) << "set from the scaled rectangle's edge";
    }
}

TEST_F(LabelTest, AllCapsDrawsCapitalsAndKeepsTheText) {
    label->text = "tap to restart";
    label->allCaps = true;
    // Capitals are applied only to the shown text; the field, and the dump made from it, keep the
    // letters as they were set.
    EXPECT_EQ(label->ShownText(), "TAP TO RESTART");
    nlohmann::json out;
    label->DumpFields(out);
    EXPECT_EQ(out["text"], "tap to restart");
}

TEST_F(LabelTest, TheDumpShowsItsText) {
    nlohmann::json out;
    label->DumpFields(out);
    EXPECT_EQ(out["text"], "HELLO");
}

}  // namespace
}  // namespace platform::test
