#include "platform/automation/dump.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/app.h"

namespace {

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
    platform::AppOptions options;
    options.headless = true;
    platform::App app(options);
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

}  // namespace
