/*
 * Checks that a list of the objects holding one component type stays right while it is kept from
 * call to call as the scene changes under it. Each test adds, hides or destroys box-collider
 * objects between calls on one Holders, so a stale entry would show in the names or in the first
 * active component.
 */
#include "game/autopilot/component_holders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"

namespace {

using Holders = ComponentHolders<platform::BoxCollider>;

platform::Object& Piece(platform::Scene& scene, const std::string& name) {
    platform::Object& o = scene.CreateObject(name);
    o.AddComponent<platform::BoxCollider>();
    return o;
}

std::vector<std::string> Names(Holders& holders, const platform::Scene& scene) {
    std::vector<std::string> names;
    holders.ForEach(scene, [&](const platform::Object& o) { names.push_back(o.Name()); });
    return names;
}

TEST(ComponentHoldersTest, ListsTheHoldersInCreationOrderAsTheyEnterPlayAndDropsTheDestroyed) {
    platform::Scene scene("Pieces");
    Piece(scene, "a");
    scene.CreateObject("cloud");
    platform::Object& b = Piece(scene, "b");
    Holders holders;
    EXPECT_EQ(Names(holders, scene), (std::vector<std::string>{"a", "b"}));

    // The same holders are read again after the scene has grown, so c and d must be picked up
    // while cloud and splash, which have no collider, stay out.
    Piece(scene, "c");
    scene.CreateObject("splash");
    Piece(scene, "d").SetActive(false);  // listed: it may come into play
    scene.Destroy(b);
    EXPECT_EQ(Names(holders, scene), (std::vector<std::string>{"a", "b", "c", "d"}))
        << "gone at the frame's end";
    scene.EndOfFrame();
    EXPECT_EQ(Names(holders, scene), (std::vector<std::string>{"a", "c", "d"}));
}

TEST(ComponentHoldersTest, FirstActiveIsWhatTheSceneWouldFind) {
    platform::Scene scene("Pieces");
    Holders holders;
    EXPECT_EQ(holders.FirstActive(scene), nullptr) << "an empty scene";
    platform::Object& held = Piece(scene, "held");
    held.SetActive(false);
    EXPECT_EQ(holders.FirstActive(scene), nullptr);
    platform::Object& shown = Piece(scene, "shown");
    EXPECT_EQ(holders.FirstActive(scene), scene.FindComponent<platform::BoxCollider>());
    EXPECT_EQ(holders.FirstActive(scene), shown.GetComponent<platform::BoxCollider>());
    // Creation order decides, not the order of activation: held was made before shown, so it comes
    // first again once active.
    held.SetActive(true);
    EXPECT_EQ(holders.FirstActive(scene), held.GetComponent<platform::BoxCollider>());
    // No EndOfFrame follows, so FirstActive must skip an object already marked for destruction,
    // though ForEach still lists one.
    scene.Destroy(held);
    EXPECT_EQ(holders.FirstActive(scene), shown.GetComponent<platform::BoxCollider>()) << "on its way out";
}

// A reload builds the next scene where the last one was, its objects numbered from the start again.
TEST(ComponentHoldersTest, ANewSceneIsReadAfresh) {
    auto scene = std::make_unique<platform::Scene>("Main");
    for (const char* name : {"a", "b", "c"}) Piece(*scene, name);
    Holders holders;
    EXPECT_EQ(Names(holders, *scene).size(), 3u);
    // The old scene goes first so that the new one can take its address; holders that knew a scene
    // by address or object number alone could then keep a, b and c.
    scene.reset();
    scene = std::make_unique<platform::Scene>("Main");
    Piece(*scene, "fresh");
    EXPECT_EQ(Names(holders, *scene), (std::vector<std::string>{"fresh"}));
}

}  // namespace
