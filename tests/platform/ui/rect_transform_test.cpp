/*
 * Places rectangles on a canvas of 1080 by 1920 units with its origin in the middle, so its edges
 * are at x -540 and 540 and y -960 and 960. Checks cover where anchors put a rectangle, how the
 * object's local position and the anchored position follow each other, and which object a window
 * point hits. The tests query the transforms and the UI system directly, without touches or
 * frames.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_system.h"

namespace platform::test {
namespace {

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsPinOrStretchInTheParent) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, size, anchored;
        Vec2 centre;  // world (canvas) centre of the rectangle
        Vec2 actualSize;
    };
    // Top left, traced: the anchor is (-540, 960), the offset (20, -30) puts the rectangle's own
    // top left corner at (-520, 930), and half its size leads to the centre (-420, 880). For the
    // stretched band the size passed in is the full size, not an addition to the anchors' span.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {10, 20}, {10, 20}, {200, 100}},
        {{0, 1}, {0, 1}, {0, 1}, {200, 100}, {20, -30}, {-540 + 120, 960 - 80}, {200, 100}},  // top left
        {{1, 0}, {1, 0}, {1, 0}, {100, 100}, {0, 0}, {540 - 50, -960 + 50}, {100, 100}},      // bottom right
        {{0, 0}, {1, 0}, {0.5f, 0}, {1080, 150}, {0, 0}, {0, -960 + 75}, {1080, 150}},  // stretched band
    };
    for (const Case& c : cases) {
        Object& o = scene.CreateObject("Rect", canvas);
        auto& r = o.AddComponent<RectTransform>();
        r.Place(c.anchorMin, c.anchorMax, c.pivot, c.size, c.anchored);
        EXPECT_NEAR(r.WorldCenter().x, c.centre.x, 1e-3f);
        EXPECT_NEAR(r.WorldCenter().y, c.centre.y, 1e-3f);
        EXPECT_NEAR(r.Size().x, c.actualSize.x, 1e-3f);
        EXPECT_NEAR(r.Size().y, c.actualSize.y, 1e-3f);
        EXPECT_NEAR(r.AnchoredPosition().x, c.anchored.x, 1e-3f);
        EXPECT_NEAR(r.AnchoredPosition().y, c.anchored.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, MovingTheObjectMovesTheAnchoredPositionAndHitsFollowRotation) {
    Object& o = Place("Bar", {0, 0}, {400, 40});
    auto& r = *o.GetComponent<RectTransform>();
    o.SetLocalPosition({100, 50});
    EXPECT_EQ(r.AnchoredPosition(), (Vec2{100, 50}));
    // Before the turn the bar spans x -100 to 300 and y 30 to 70. Afterwards it spans x 80 to 120
    // and y -150 to 250, so the first point falls out and (100, 240) comes in.
    EXPECT_TRUE(r.ContainsWorldPoint({290, 50}));
    o.SetLocalRotation(90);  // now 40 wide and 400 high
    EXPECT_FALSE(r.ContainsWorldPoint({290, 50}));
    EXPECT_TRUE(r.ContainsWorldPoint({100, 240}));
    // The anchors change, the anchored position stays.
    r.SetAnchors({1, 1}, {1, 1});
    EXPECT_EQ(r.AnchoredPosition(), (Vec2{100, 50}));
    // The anchor is now the corner at x 540, so keeping the offset of 100 moves the object itself
    // from 100 to 640.
    EXPECT_NEAR(o.LocalPosition().x, 540 + 100, 1e-3f);
}

TEST_F(RectTransformTest, RaycastFindsTheTopmostObjectThatTakesThePointer) {
    Object& under = Place("Under", {0, 0}, {300, 300});
    under.AddComponent<Button>();
    Object& over = Place("Over", {100, 0}, {300, 300});
    over.AddComponent<Button>();
    auto& ui = scene.System<UiSystem>();
    // Under spans x -150 to 150 and Over -50 to 250. Both contain x 100, where the later sibling
    // wins; x -100 belongs to Under alone. The bare canvas at (500, 500) is no hit.
    EXPECT_EQ(ui.Raycast(Screen({-100, 0})), &under);
    EXPECT_EQ(ui.Raycast(Screen({100, 0})), &over);
    EXPECT_EQ(ui.Raycast(Screen({500, 500})), nullptr);
    over.SetActive(false);
    EXPECT_EQ(ui.Raycast(Screen({100, 0})), &under);
}

}  // namespace
}  // namespace platform::test
