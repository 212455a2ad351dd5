/*
 * Checks the tree of objects in a scene: lookup by path, world poses built up through the parents,
 * changes of parent, activity inherited from ancestors, and handles that go empty once their
 * object is gone. Each test builds a small scene of its own and shares nothing with the others.
 */
#include <gtest/gtest.h>

#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "support/scene_fixture.h"

namespace {

using platform::Object;
using platform::Vec2;
using platform::Vec3;

// Turning a point goes through sines and cosines in floats, so results are compared with a small
// tolerance.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5);
    EXPECT_NEAR(a.y, b.y, 1e-5);
    EXPECT_NEAR(a.z, b.z, 1e-5);
}

TEST(HierarchyTest, FindsChildrenByNameAndPath) {
    platform::Scene s("t");
    Object& canvas = s.CreateObject("Canvas");
    Object& menu = s.CreateObject("Menu", &canvas);
    Object& tutorial = s.CreateObject("Tutorial", &menu);
    // An object's Find starts below the object, so its own name is left out; the scene's starts at
    // a root and includes it.
    EXPECT_EQ(canvas.Find("Menu/Tutorial"), &tutorial);
    EXPECT_EQ(s.Find("Canvas/Menu/Tutorial"), &tutorial);
    EXPECT_EQ(menu.Child("Tutorial"), &tutorial);
    EXPECT_EQ(canvas.Find("Menu/Nothing"), nullptr);
    EXPECT_EQ(s.Find("Nothing"), nullptr);
    EXPECT_EQ(tutorial.Path(), "Canvas/Menu/Tutorial");
}

TEST(HierarchyTest, WorldValuesComposeThroughParents) {
    platform::Scene s("t");
    Object& parent = s.CreateObject("p");
    parent.SetLocalPosition({1, 2, -10});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    Object& child = s.CreateObject("c", &parent);
    child.SetLocalPosition({1, 0});
    // (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by (1, 2) to (1,
    // 4).
    ExpectNear(child.Position(), {1, 4, -10});
    EXPECT_FLOAT_EQ(child.Rotation(), 90);
    // Two levels down, the grandparent's turn and scale carry through the parent.
    Object& grandchild = s.CreateObject("g", &child);
    grandchild.SetLocalPosition({0, 1, 3});
    grandchild.SetLocalRotation(30);
    grandchild.SetLocalScale({1, 0.5f, 1});
    const Object::WorldPose pose = grandchild.Pose();
    // In the parent's space the point is (1, 1): scaled to (2, 2), turned to (-2, 2), moved to
    // (-1, 4). Depth just adds up, -10 + 0 + 3 = -7.
    ExpectNear(pose.position, {-1, 4, -7});
    ExpectNear(grandchild.Position(), {-1, 4, -7});
    EXPECT_FLOAT_EQ(pose.rotation, 120);
    ExpectNear(pose.scale, {2, 1, 1});
    ExpectNear(grandchild.LossyScale(), {2, 1, 1});
    // The position given is in world space, so the local one has to be worked back through the
    // parent's turn and scale.
    child.SetPosition({0, 0, -10});
    ExpectNear(child.Position(), {0, 0, -10});
    const Vec2 back = parent.InverseTransformPoint(parent.TransformPoint({0.5f, -0.25f}));
    EXPECT_NEAR(back.x, 0.5f, 1e-5);
    EXPECT_NEAR(back.y, -0.25f, 1e-5);
}

TEST(HierarchyTest, ReparentingKeepsTheWorldPoseWhenAsked) {
    platform::Scene s("t");
    Object& a = s.CreateObject("a");
    a.SetLocalPosition({5, 0});
    a.SetLocalRotation(45);
    Object& b = s.CreateObject("b");
    b.SetLocalPosition({1, 1});
    b.SetParent(&a);
    // Keeping the world pose is the default, so the local values are rewritten: to stay at
    // rotation 0 under a parent turned by 45, b needs a local -45.
    ExpectNear(b.Position(), {1, 1});
    EXPECT_NEAR(b.Rotation(), 0, 1e-5);
    b.SetParent(nullptr, false);
    EXPECT_EQ(a.Children().size(), 0u);
}

TEST(HierarchyTest, ActiveInHierarchyFollowsEveryAncestor) {
    platform::Scene s("t");
    Object& a = s.CreateObject("a");
    Object& b = s.CreateObject("b", &a);
    Object& c = s.CreateObject("c", &b);
    b.SetActive(false);
    EXPECT_TRUE(a.ActiveInHierarchy());
    EXPECT_FALSE(c.ActiveInHierarchy());
    EXPECT_TRUE(c.ActiveSelf());
    a.SetActive(false);
    b.SetActive(true);
    // b is on again, but its parent is off, and one inactive ancestor is enough.
    EXPECT_FALSE(c.ActiveInHierarchy());
    a.SetActive(true);
    EXPECT_TRUE(c.ActiveInHierarchy());
    EXPECT_EQ(s.FindAllWithTag("Untagged").size(), 3u);
}

TEST(HandleTest, StaleHandlesReadEmptyEvenWhenTheSlotIsReused) {
    platform::Scene s("t");
    Object& first = s.CreateObject("first");
    platform::Ref<Object> ref = first;
    s.Destroy(first);
    // Destroy alone leaves the object in place; its slot becomes free here.
    s.EndOfFrame();
    Object& second = s.CreateObject("second");  // likely takes the freed slot
    EXPECT_FALSE(ref);
    EXPECT_EQ(platform::Ref<Object>(second).Get(), &second);
}

}  // namespace
