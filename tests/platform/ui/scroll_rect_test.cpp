#include "platform/ui/scroll_rect.h"

#include "platform/ui/rect_transform.h"
#include "ui_fixture.h"

namespace platform::test {
namespace {

// A viewport 400 canvas units high over a list 1000 high: 600 to scroll. One window point is two units.
class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Object& viewport = Place("Viewport", {0, 0}, {600, 400});
        content = &scene.CreateObject("Content", &viewport);
        content->AddComponent<RectTransform>().Place({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
        Place("First", {100, -100}, {200, 200}, content);
        Place("Last", {100, -900}, {200, 200}, content);
        scroll = &viewport.AddComponent<ScrollRect>();
        scroll->content = content;
        Frame();
        restY = content->LocalPosition().y;
    }
    // A drag of the finger by dy window points (up is negative), starting at a canvas point.
    void Drag(Vec2 from, float dy) {
        const Vec2 at = Screen(from);
        Input::Instance().Press(0, at);
        Frame();
        Input::Instance().Move(0, {at.x, at.y + dy});
        Frame();
        Input::Instance().Release(0, {at.x, at.y + dy});
        Frame();
    }

    Object* content = nullptr;
    ScrollRect* scroll = nullptr;
    float restY = 0;
};

TEST_F(ScrollRectTest, AFingerMovesTheListWithinItsExtent) {
    EXPECT_FLOAT_EQ(scroll->MaxOffset(), 600);
    Drag({0, 0}, -100);
    EXPECT_FLOAT_EQ(scroll->Offset(), 200) << "up by 100 points lifts the list 200 units";
    EXPECT_FLOAT_EQ(content->LocalPosition().y, restY + 200);
    Drag({0, 0}, -400);
    EXPECT_FLOAT_EQ(scroll->Offset(), 600) << "no further than the last row";
    Drag({0, 0}, 1000);
    EXPECT_FLOAT_EQ(scroll->Offset(), 0) << "no higher than where it started";
    Drag({0, 600}, -100);
    EXPECT_FLOAT_EQ(scroll->Offset(), 0) << "a drag that starts outside the viewport is not the list's";
}

}  // namespace
}  // namespace platform::test
