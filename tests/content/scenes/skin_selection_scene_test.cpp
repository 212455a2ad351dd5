/*
 * Drives the skin shop through its slot buttons and checks what it shows, saves, plays and
 * reports. Each test fills the preferences first and then calls OpenShop, because the shop builds
 * its grid from the saved stars, unlocked skins and worn skin. A click may replace a slot by a
 * copy of another template, so the tests find slots by skin name each time and tell their state
 * from the children they carry. Preferences, audio counts and analytics events are reached through
 * shared services, not through the scene.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "content/sound/sounds.h"
#include "game/frontend/skin_selector.h"
#include "game_scene_fixture.h"
#include "platform/audio/audio.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace {

// The shop as the game loads it, driven by clicks on its slots' buttons.
class SkinSelectionSceneTest : public testing_support::GameSceneTest {
protected:
    // Call it after the preferences are set. It may be called again within a test: the scene is
    // opened anew and the shop pointer now refers to the new one.
    void OpenShop() {
        Open("SkinSelection");
        shop = Scene().FindComponent<SkinSelector>();
        ASSERT_NE(shop, nullptr);
    }
    // The live slot of a skin, wherever it hangs.
    [[nodiscard]] platform::Object* Slot(const std::string& skin) const {
        // Searches the whole scene because the tutorial moves a slot out of the grid, and skips
        // objects being destroyed because a replaced slot can still be listed beside its successor
        // under the same name.
        for (platform::Object* o : Scene().Objects())
            if (o->Name() == "Slot " + skin && !o->IsDestroying()) return o;
        return nullptr;
    }
    // Which template the skin's slot was copied from.
    [[nodiscard]] std::string Kind(const std::string& skin) const {
        const platform::Object* slot = Slot(skin);
        if (!slot) return "none";
        // The order matters: a worn slot has no button, so without this check first it would pass
        // for unlocked. Of the other two, only a locked slot shows a price.
        if (slot->Child("Check")) return "selected";
        return slot->Find("Button/StarCount") ? "locked" : "unlocked";
    }
    // The skin must not be the worn one, whose slot has no button. The frame that follows lets the
    // shop's changes take effect before the test looks.
    void Click(const std::string& skin) {
        Slot(skin)->Find("Button")->GetComponent<platform::Button>()->Click();
        Frames(1);
    }
    [[nodiscard]] static std::string Saved(const char* key) {
        return platform::Preferences::Instance().GetString(key);
    }
    [[nodiscard]] static int SavedInt(const char* key) {
        return platform::Preferences::Instance().GetInt(key);
    }
    // Each comparison adds 1 when it is true, so this is the number of acquisitions in the log.
    [[nodiscard]] static int Acquisitions() {
        int n = 0;
        for (const auto& e : platform::Services::Local().analytics.Events())
            n += e["event"] == "item_acquired";
        return n;
    }

    SkinSelector* shop = nullptr;
};

TEST_F(SkinSelectionSceneTest, SetsTheGridUpFromTheSavedSkins) {
    struct Case {
        const char* name;
        const char* unlocked;  // nullptr: absent
        const char* worn;
        std::map<std::string, std::string> kinds;
        const char* selectedSkin;
    };
    // The last case holds two oddities: the empty piece between the semicolons yields no skin, and
    // the worn "gold" matches none, so the default is selected instead.
    const std::vector<Case> cases = {
        {"empty store",
         nullptr,
         nullptr,
         {{"default", "selected"}, {"red", "locked"}, {"black", "locked"}},
         "default"},
        {"red worn",
         "default;red",
         "red",
         {{"default", "unlocked"}, {"red", "selected"}, {"blue", "locked"}},
         "red"},
        {"unknown worn, empty piece",
         "default;;blue",
         "gold",
         {{"default", "unlocked"}, {"blue", "unlocked"}, {"red", "locked"}},
         "default"},
    };
    for (const Case& c : cases) {
        auto& prefs = platform::Preferences::Instance();
        // The cases share one store, so it is reset and reopened before this case's values go in.
        prefs.Reset();
        prefs.Open(data.Path());
        if (c.unlocked) prefs.SetString("unlockedSkins", c.unlocked);
        if (c.worn) prefs.SetString("skin", c.worn);
        OpenShop();
        for (const auto& [skin, kind] : c.kinds) EXPECT_EQ(Kind(skin), kind) << c.name << ": " << skin;
        EXPECT_EQ(shop->selectedSkin, c.selectedSkin) << c.name;
        // Missing values are saved as "default", while existing ones stay exactly as they were:
        // "default;;blue" and "gold" are not tidied up.
        EXPECT_EQ(Saved("unlockedSkins"), c.unlocked ? c.unlocked : "default") << c.name;
        EXPECT_EQ(Saved("skin"), c.worn ? c.worn : "default") << c.name;
        EXPECT_EQ(shop->skinSlots.size(), shop->skins.size()) << c.name;
    }
    // Still the shop of the last case, where red is locked and so shows its price. Red is the
    // second skin in the list.
    EXPECT_EQ(Slot("red")->Find("Button/StarCount")->GetComponent<platform::Label>()->text,
              std::to_string(shop->skins[1]->starCost));
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(SkinSelectionSceneTest, SlotsFillTwoColumnsRowByRowUnderTheContent) {
    OpenShop();
    const platform::Object& content = *Scene().Find("Canvas/Viewport/Content");
    for (std::size_t i = 0; i < shop->skins.size(); ++i) {
        const platform::Object* slot = Slot(shop->skins[i]->skinName);
        ASSERT_EQ(slot->Parent(), &content);
        const platform::Vec3 at = slot->LocalPosition();
        EXPECT_FLOAT_EQ(at.x, i % 2 == 0 ? 270 : 810) << i;
        // Rows count from 1. Skin 3 is in the right column (810) of row 2, at y = 150 - 3 - 700 =
        // -553.
        const int row = static_cast<int>(i / 2) + 1;
        EXPECT_FLOAT_EQ(at.y, 150 - 3 - row * 350.0f) << i;
    }
}

TEST_F(SkinSelectionSceneTest, BuyingAtExactlyTheBalanceSpendsItAllAndReportsIt) {
    platform::Preferences::Instance().SetInt("numStars", 40);
    OpenShop();
    // Read before the click, because buying replaces the locked slot; the burst and the new slot
    // must both appear here.
    const platform::Vec3 place = Slot("blue")->LocalPosition();
    platform::Audio::ResetCounts();
    Click("blue");
    EXPECT_EQ(platform::Audio::PlayCount(content::sound::kPurchase), 1);
    const platform::Object* burst = Scene().Find("Canvas/Viewport/Content/PurchaseBurst");
    ASSERT_NE(burst, nullptr) << "a burst over the bought slot";
    EXPECT_EQ(burst->LocalPosition(), place);
    EXPECT_EQ(SavedInt("numStars"), 0);
    EXPECT_EQ(Saved("unlockedSkins"), "default;blue");
    EXPECT_EQ(Kind("blue"), "unlocked");
    EXPECT_EQ(Slot("blue")->LocalPosition(), place);
    EXPECT_EQ(Saved("skin"), "default") << "bought, not worn";
    ASSERT_EQ(Acquisitions(), 1);
    // The purchase must be the last event logged, as nothing else is reported after it.
    const auto& event = platform::Services::Local().analytics.Events().back();
    EXPECT_EQ(event["amount"], 40);
    EXPECT_EQ(event["balance"], 0);
    EXPECT_EQ(event["item_id"], "blue");
    EXPECT_EQ(event["transaction_context"], "skinPurchase");
    EXPECT_EQ(event["currency_type"], "soft");
    // Reads the file itself rather than the store in memory: a purchase must be on disk at once,
    // not only when the game closes.
    std::ifstream flushed(platform::Preferences::Instance().FilePath());
    EXPECT_EQ(nlohmann::json::parse(flushed)["unlockedSkins"], "default;blue");
    // The saved balance drops at once, but the counter runs down over time.
    Seconds(2);
    EXPECT_EQ(shop->stars->numStarsText->text, "0") << "counted down on the counter";
}

// The burst's stars fly out at full strength and fade near the end of their flight, as the game's other
// bursts do, rather than shrinking to nothing.
TEST_F(SkinSelectionSceneTest, ThePurchaseBurstsStarsFadeOutAsTheyFly) {
    platform::Preferences::Instance().SetInt("numStars", 40);
    OpenShop();
    Click("blue");
    const platform::Object* star = Scene().Find("Canvas/Viewport/Content/PurchaseBurst/Star0");
    ASSERT_NE(star, nullptr);
    const auto* picture = star->GetComponent<platform::Image>();
    // Starts at 1 because Click itself runs a frame.
    int played = 1;  // frames since the click
    // Frames after the click, and the star's alpha then.
    for (const auto& [frames, lowest, highest] : {std::tuple{12, 1.0f, 1.0f}, {30, 0.05f, 0.6f}}) {
        // Runs only the difference: 11 frames to reach frame 12, then 18 more to reach frame 30.
        Frames(frames - played);
        played = frames;
        EXPECT_GE(picture->color.a, lowest) << frames;
        EXPECT_LE(picture->color.a, highest) << frames;
        EXPECT_GE(star->LocalScale().x, 1.0f) << frames;
    }
}

TEST_F(SkinSelectionSceneTest, TooFewStarsBuyNothing) {
    // One star short of the price that the test above pays in full.
    platform::Preferences::Instance().SetInt("numStars", 39);
    OpenShop();
    platform::Audio::ResetCounts();
    Click("blue");
    EXPECT_EQ(platform::Audio::PlayCount(content::sound::kPurchase), 0);
    EXPECT_EQ(Scene().Find("Canvas/Viewport/Content/PurchaseBurst"), nullptr);
    EXPECT_EQ(SavedInt("numStars"), 39);
    EXPECT_EQ(Saved("unlockedSkins"), "default");
    EXPECT_EQ(Kind("blue"), "locked");
    EXPECT_EQ(Acquisitions(), 0);
}

TEST_F(SkinSelectionSceneTest, WearingBWhileAIsWornSwapsTheirSlotsInPlace) {
    platform::Preferences::Instance().SetString("unlockedSkins", "default;red;blue");
    platform::Preferences::Instance().SetString("skin", "red");
    OpenShop();
    // Both places are noted before the click, since wearing a skin replaces the two slots by
    // copies of other templates.
    const platform::Vec3 redPlace = Slot("red")->LocalPosition();
    const platform::Vec3 bluePlace = Slot("blue")->LocalPosition();
    platform::Audio::ResetCounts();
    Click("blue");
    EXPECT_EQ(platform::Audio::PlayCount(content::sound::kWear), 1);
    EXPECT_EQ(Kind("red"), "unlocked");
    EXPECT_EQ(Kind("blue"), "selected");
    EXPECT_EQ(Slot("red")->LocalPosition(), redPlace);
    EXPECT_EQ(Slot("blue")->LocalPosition(), bluePlace);
    EXPECT_EQ(Saved("skin"), "blue");
    EXPECT_EQ(Slot("blue")->Child("Button"), nullptr) << "a worn slot takes no click";
    // Only possible because red's new slot has a button again; the swap must work in both
    // directions.
    Click("red");
    EXPECT_EQ(Kind("red"), "selected");
    EXPECT_EQ(Kind("blue"), "unlocked");
    EXPECT_EQ(Saved("skin"), "red");
}

TEST_F(SkinSelectionSceneTest, TheTutorialPointsAtRedUntilRedIsBought) {
    struct Case {
        const char* name;
        int level, stars;
        bool performed, shown;
    };
    // The tutorial is due from the first case's values: level 2, 10 stars, not yet performed. Each
    // other case fails one condition, and "performed" has stars to spare so that only the saved
    // key can hide it.
    for (const Case& c : {Case{"due", 2, 10, false, true}, Case{"level 1", 1, 10, false, false},
                          Case{"9 stars", 2, 9, false, false}, Case{"performed", 2, 50, true, false}}) {
        auto& prefs = platform::Preferences::Instance();
        prefs.Reset();
        prefs.Open(data.Path());
        prefs.SetInt("currentLevel", c.level);
        prefs.SetInt("numStars", c.stars);
        // The value is 0 on purpose: the key's presence alone must keep the tutorial away,
        // whatever it holds.
        if (c.performed) prefs.SetInt("tutorialPerformed", 0);
        OpenShop();
        EXPECT_EQ(shop->tutorial->ActiveSelf(), c.shown) << c.name;
        // While the tutorial shows, red's slot hangs directly under the canvas, so that it can be
        // drawn over the overlay.
        EXPECT_EQ(Slot("red")->Parent()->Name(), c.shown ? "Canvas" : "Content") << c.name;
    }

    // The loop ended with the tutorial already performed, so the store is set up again for the
    // case where it is due.
    auto& prefs = platform::Preferences::Instance();
    prefs.Reset();
    prefs.Open(data.Path());
    prefs.SetInt("currentLevel", 2);
    prefs.SetInt("numStars", 10);
    OpenShop();
    platform::Object& red = *Slot("red");
    // Later siblings are drawn on top, so the slot has to be the last child.
    EXPECT_EQ(red.Parent()->Children().back(), &red) << "drawn above the overlay";
    const platform::Vec3 arrow = shop->tutorial->Child("Arrow")->Position();
    // The arrow sits 300 to the left of the slot's position and 67.5 below it.
    EXPECT_FLOAT_EQ(arrow.x, red.Position().x - 0.75f * 400);
    EXPECT_FLOAT_EQ(arrow.y, red.Position().y - 0.45f * 150);
    // The position in the world, not the local one: the purchase moves the slot from the canvas
    // back into the content, and it must not jump on screen. It is copied now because the click
    // replaces the slot.
    const platform::Vec3 onScreen = red.Position();
    Click("red");
    EXPECT_FALSE(shop->tutorial->ActiveSelf());
    EXPECT_EQ(SavedInt("tutorialPerformed"), 1);
    EXPECT_EQ(Slot("red")->Parent()->Name(), "Content");
    EXPECT_EQ(Slot("red")->Position(), onScreen);
}

TEST_F(SkinSelectionSceneTest, FiveCloudsDriftOverTheSky) {
    OpenShop();
    int clouds = 0;
    // Only clouds that are active in the hierarchy count, so an inactive one does not add to the
    // five.
    for (const platform::Object* o : Scene().Objects())
        clouds += o->Name() == "Cloud" && o->ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(clouds, 5);
    EXPECT_NE(Scene().Find("Main Camera/Sky"), nullptr);
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(SkinSelectionSceneTest, TheBackButtonReturnsToTheGame) {
    OpenShop();
    shop->backButton->Click();
    // No frame has run since the click, so the load is still only requested and the shop is still
    // open.
    EXPECT_EQ(Scene().PendingLoad(), "Main");
}

}  // namespace
