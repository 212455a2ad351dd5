#include "platform/automation/dump.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/app.h"

namespace {

platform::App HeadlessApp() {
    platform::AppOptions options;
    options.headless = true;
    return platform::App(options);
}

// Object entries carry the colour of a sprite and whether a collider is on; the first of each kind speaks for
// its object (a brick's solid box, not the trigger beside it), and objects without either carry neither.
TEST(DumpTest, ObjectEntriesShowTheFirstSpriteColourAndColliderState) {
    platform::SceneRegistry::Register("DumpTest", [](platform::Scene& scene) {
        platform::Object& brick = scene.CreateObject("Brick");
        brick.AddComponent<platform::SpriteRenderer>(platform::Sprite(), platform::Color{1, 0.5f, 0, 0.25f});
        brick.AddComponent<platform::SpriteRenderer>(platform::Sprite(), platform::Color{0, 0, 1, 1});
        brick.AddComponent<platform::BoxCollider>().SetEnabled(false);
        brick.AddComponent<platform::BoxCollider>().SetTrigger(true);
        scene.CreateObject("Empty");
    });
    platform::App app = HeadlessApp();
    ASSERT_TRUE(app.LoadScene("DumpTest"));
    app.Frame(platform::App::kHeadlessFrame);

    const nlohmann::json objects = platform::BuildDump(app)["objects"];
    ASSERT_EQ(objects.size(), 2u);
    const nlohmann::json& brick = objects[0];
    EXPECT_EQ(brick["path"], "Brick");
    EXPECT_EQ(brick["color"], nlohmann::json({1.0, 0.5, 0.0, 0.25}));
    EXPECT_EQ(brick["colliderEnabled"], false);
    for (const char* key : {"path", "tag", "active", "position", "components"})
        EXPECT_TRUE(brick.contains(key)) << key;
    EXPECT_FALSE(objects[1].contains("color"));
    EXPECT_FALSE(objects[1].contains("colliderEnabled"));
}

// Owns a section of the dump and, like the pieces that sleep out of sight, brings the scene up to date
// before a dump lists its objects.
class Sleepy : public platform::ComponentOf<Sleepy> {
public:
    int preparations = 0;
    [[nodiscard]] const char* TypeName() const override { return "Sleepy"; }
    void OnCreate() override {
        GetScene().AddDumpSection("sleepy", *this, [this] {
            return nlohmann::json{{"awake", preparations}};
        });
        GetScene().AddDumpPreparation(*this, [this] { ++preparations; });
    }
};

// A script's wait builds only the part its pointer reads, every frame: each part alone must be the whole
// dump's, and only the lists of objects may wake what sleeps (waking moves it in and out of the physics).
TEST(DumpTest, EachPartAloneIsTheWholeDumpsAndOnlyTheObjectListsWakeTheSleepers) {
    platform::SceneRegistry::Register("DumpPartTest", [](platform::Scene& scene) {
        scene.CreateObject("Brick").SetTag("Brick");
        scene.CreateObject("Keeper").AddComponent<Sleepy>();
    });
    platform::App app = HeadlessApp();
    ASSERT_TRUE(app.LoadScene("DumpPartTest"));
    app.Frame(platform::App::kHeadlessFrame);
    const Sleepy& sleepy = *app.CurrentScene().Find("Keeper")->GetComponent<Sleepy>();

    const nlohmann::json whole = platform::BuildDump(app);
    for (const auto& [key, value] : whole.items()) {
        const int before = sleepy.preparations;
        const auto part = platform::BuildDumpPart(app, key);
        ASSERT_TRUE(part) << key;
        if (key == "sleepy") continue;  // it counts the preparations themselves
        EXPECT_EQ(*part, value) << key;
        const bool listsObjects = key == "objects" || key == "counts";
        EXPECT_EQ(sleepy.preparations - before, listsObjects ? 1 : 0) << key;
    }
    EXPECT_FALSE(platform::BuildDumpPart(app, "nothing"));
    EXPECT_FALSE(platform::BuildDumpPart(app, ""));
}

}  // namespace
