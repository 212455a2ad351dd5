/*
 * Checks the credits both on screen and at the parser. The scene tests open the Attribution scene
 * through the shared fixture, play one frame, then read the result from the automation dump or
 * from the live labels and their world rectangles. The text size preference is stored before each
 * opening, so the scene starts with it. The parser test works on JSON text alone and needs no app.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/credits/credits.h"
#include "content/ui/screen_frame.h"
#include "game_scene_fixture.h"
#include "platform/automation/dump.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "support/ui_layout.h"

namespace {

using AttributionSceneTest = testing_support::GameSceneTest;
using testing_support::Overlap;
using testing_support::TextOf;
using testing_support::WorldRectOf;

TEST_F(AttributionSceneTest, ShowsEveryLibraryAndFontWithItsLicenceAndGoesBack) {
    Open("Attribution");
    EXPECT_EQ(warnings, std::vector<std::string>{});

    // Each text is closed with a newline, so a name searched for with "\n" must end its text:
    // "SDL2\n" is not satisfied by "SDL2_ttf". Names given without one may have more text after
    // them.
    std::string shown;
    const nlohmann::json dump = platform::BuildDump(*app);
    for (const auto& o : dump["objects"])
        if (o.contains("text")) shown += o["text"].get<std::string>() + "\n";
    for (const char* credited : {"SDL2\n", "SDL2_ttf\n", "SDL2_mixer\n", "libpng\n", "Box2D\n",
                                 "nlohmann-json", "DejaVu", "zlib License", "MIT License", "Plummet\n"})
        EXPECT_NE(shown.find(credited), std::string::npos) << credited;

    platform::Object* back = Scene().Find("Canvas/Header/BackButton");
    ASSERT_NE(back, nullptr);
    // No frame follows the click, so the scene change is still pending when it is checked.
    back->GetComponent<platform::Button>()->Click();
    EXPECT_EQ(Scene().PendingLoad(), "Main");
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(platform::Color c) {
    const auto channel = [](float v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
// The lighter colour goes on top whichever argument it is, so the ratio is at least 1. White on
// black gives 1.05 / 0.05 = 21, and the added 0.05 keeps the divisor above zero for black.
double Contrast(platform::Color a, platform::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every line of the list, read against the sky behind it at 4.5:1 at the least, at the size of the game's
// body text (the end card's lines, 44 canvas units: 16 pixels of a phone 390 wide) or, with large text on,
// a quarter larger; each on its own line, inside the list's width and clear of the others, and the list
// scrolled to its end brings its last line above the screen's foot.
TEST_F(AttributionSceneTest, EveryLineReadsAgainstTheSkyAtTheBodySizeAndScrollsIntoView) {
    struct Case {
        int largeText;
        float smallest;
    };
    for (const Case c : {Case{0, 44}, {1, 55}}) {
        SCOPED_TRACE(c.largeText ? "large text" : "normal text");
        platform::Preferences::Instance().SetInt("largeText", c.largeText);
        Open("Attribution");
        const platform::Color sky = platform::Camera::Main(Scene())->backgroundColor;
        platform::Object* list = Scene().Find("Canvas/Viewport/List");
        ASSERT_NE(list, nullptr);
        std::vector<const platform::Label*> lines;
        for (const platform::Object* o : list->Children())
            if (const auto* label = o->GetComponent<platform::Label>()) lines.push_back(label);
        // Guards front() and back() below, which are undefined on an empty vector, and keeps the
        // loop from passing with nothing to check.
        ASSERT_GT(lines.size(), 10u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const platform::Label& line = *lines[i];
            EXPECT_GE(Contrast(line.color, sky), 4.5) << line.text;
            EXPECT_GE(line.FittedSize(), c.smallest) << line.text;
            const platform::Bounds box = WorldRectOf(line.GetObject());
            EXPECT_LE(line.TextSize().x, box.Size().x) << line.text;
            EXPECT_TRUE(box.min.x >= -540 && box.max.x <= 540) << line.text;
            if (i > 0) {
                EXPECT_FALSE(Overlap(TextOf(line), TextOf(*lines[i - 1]))) << line.text;
            }
        }
        EXPECT_LE(WorldRectOf(lines.front()->GetObject()).max.y, content::kHeaderBottom);
        auto* scroll = Scene().Find("Canvas/Viewport")->GetComponent<platform::ScrollRect>();
        EXPECT_GT(scroll->MaxOffset(), 0) << "the list is longer than the screen";
        scroll->ScrollTo(scroll->MaxOffset());
        // Read after the scroll, since scrolling moves the list. y grows upward, so a bottom edge
        // at -960 or higher is on the screen.
        EXPECT_GE(WorldRectOf(lines.back()->GetObject()).min.y, -960) << lines.back()->text;
    }
}

TEST(CreditsTest, AListWithoutItsPartsOrWithAnEntryLackingItsLicenceIsRefused) {
    for (const char* text :
         {"", "[]", "{\"game\": []}", "{\"game\": [], \"thirdParty\": [{\"name\": \"x\"}]}",
          "{\"game\": [1], \"thirdParty\": []}"}) {
        // A new object for each text, so the emptiness check shows that this failed parse left
        // nothing behind.
        content::Credits credits;
        EXPECT_FALSE(content::ParseCredits(text, credits)) << text;
        EXPECT_TRUE(credits.thirdParty.empty() && credits.game.empty()) << text;
    }
    content::Credits credits;
    // An entry with just a name and a licence is accepted: the what field may be absent.
    ASSERT_TRUE(
        content::ParseCredits(R"({"game": ["g"], "thirdParty": [{"name": "n", "licence": "l"}]})", credits));
    EXPECT_EQ(credits.thirdParty.at(0).licence, "l");
    EXPECT_EQ(credits.thirdParty.at(0).what, "");
}

}  // namespace
