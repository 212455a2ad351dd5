/*
 * Drives the credits screen through the real app and gathers its text from the automation dump,
 * then follows the back button to the load it asks for. The parser is tested apart from any scene,
 * on JSON strings alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/credits/credits.h"
#include "game_scene_fixture.h"
#include "platform/automation/dump.h"
#include "platform/ui/button.h"

namespace {

using AttributionSceneTest = testing_support::GameSceneTest;

TEST_F(AttributionSceneTest, ShowsEveryLibraryAndFontWithItsLicenceAndGoesBack) {
    Open("Attribution");
    EXPECT_EQ(warnings, std::vector<std::string>{});

    std::string shown;
    const nlohmann::json dump = platform::BuildDump(*app);
    for (const auto& o : dump["objects"])
        if (o.contains("text")) shown += o["text"].get<std::string>() + "\n";
    // Each text was closed with a newline, so "SDL2\n" matches only where a text ends in SDL2 and
    // is not satisfied by "SDL2_ttf".
    for (const char* credited : {"SDL2\n", "SDL2_ttf\n", "SDL2_mixer\n", "SDL2_image\n", "Box2D\n",
                                 "nlohmann-json", "DejaVu", "zlib License", "MIT License", "Plummet\n"})
        EXPECT_NE(shown.find(credited), std::string::npos) << credited;

    platform::Object* back = Scene().Find("Canvas/Header/BackButton");
    ASSERT_NE(back, nullptr);
    back->GetComponent<platform::Button>()->Click();
    // No frame runs after the click, so the load is still pending here.
    EXPECT_EQ(Scene().PendingLoad(), "Main");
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
    // An entry may leave out "what", which then stays empty, while a missing licence refuses the
    // list.
    EXPECT_EQ(credits.thirdParty.at(0).what, "");
}

}  // namespace
