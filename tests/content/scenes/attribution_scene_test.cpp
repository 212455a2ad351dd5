#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/credits/credits.h"
#include "game_scene_fixture.h"
#include "platform/automation/dump.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace {

using AttributionSceneTest = testing_support::GameSceneTest;

TEST_F(AttributionSceneTest, ShowsEveryLibraryAndFontWithItsLicenceAndGoesBack) {
    Open("Attribution");
    EXPECT_EQ(warnings, std::vector<std::string>{});

    std::string shown;
    const nlohmann::json dump = platform::BuildDump(*app);
    for (const auto& o : dump["objects"])
        if (o.contains("text")) shown += o["text"].get<std::string>() + "\n";
    for (const char* credited : {"SDL2\n", "SDL2_ttf\n", "SDL2_mixer\n", "libpng\n", "Box2D\n",
                                 "nlohmann-json", "DejaVu", "zlib License", "MIT License", "Plummet\n"})
        EXPECT_NE(shown.find(credited), std::string::npos) << credited;

    platform::Object* back = Scene().Find("Canvas/Header/BackButton");
    ASSERT_NE(back, nullptr);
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
double Contrast(platform::Color a, platform::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every line of the list reads at a normal size, 4.5:1 at the least against the sky behind it; 30 canvas
// units are 15 pixels of the default window, about a phone's smallest body text.
TEST_F(AttributionSceneTest, EveryLineReadsAgainstTheSky) {
    Open("Attribution");
    const platform::Color sky = platform::Camera::Main(Scene())->backgroundColor;
    std::vector<const platform::Label*> lines;
    const auto collect = [&](const platform::Object& o, const auto& self) -> void {
        if (const auto* label = o.GetComponent<platform::Label>()) lines.push_back(label);
        for (const platform::Object* child : o.Children()) self(*child, self);
    };
    collect(*Scene().Find("Canvas/List"), collect);
    ASSERT_GT(lines.size(), 10u);
    for (const platform::Label* line : lines) {
        EXPECT_GE(Contrast(line->color, sky), 4.5) << line->text;
        EXPECT_GE(line->FittedSize(), 30) << line->text;
    }
}

TEST(CreditsTest, AListWithoutItsPartsOrWithAnEntryLackingItsLicenceIsRefused) {
    for (const char* text :
         {"", "[]", "{\"game\": []}", "{\"game\": [], \"thirdParty\": [{\"name\": \"x\"}]}",
          "{\"game\": [1], \"thirdParty\": []}"}) {
        content::Credits credits;
        EXPECT_FALSE(content::ParseCredits(text, credits)) << text;
        EXPECT_TRUE(credits.thirdParty.empty() && credits.game.empty()) << text;
    }
    content::Credits credits;
    ASSERT_TRUE(
        content::ParseCredits(R"({"game": ["g"], "thirdParty": [{"name": "n", "licence": "l"}]})", credits));
    EXPECT_EQ(credits.thirdParty.at(0).licence, "l");
    EXPECT_EQ(credits.thirdParty.at(0).what, "");
}

}  // namespace
