// A scene with a canvas, controls placed by their centre in canvas units, and frames that feed touches
// through Input to the UI as the frame loop does. The screen is the 540 × 960 design size: one window point
// is two canvas units, and canvas (0, 0) is window (270, 480).
#pragma once

#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform::test {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Configure(540, 960);
        Input::Instance().Reset();
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override { Input::Instance().Reset(); }

    Object& Place(const std::string& name, Vec2 centre, Vec2 size, Object* parent = nullptr) {
        Object& o = scene.CreateObject(name, parent ? parent : canvas);
        o.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, centre);
        return o;
    }
    static Vec2 Screen(Vec2 canvasPoint) { return {270 + canvasPoint.x * 0.5f, 480 - canvasPoint.y * 0.5f}; }

    // One frame: the touches so far become the frame's list and the canvas handles them.
    void Frame() {
        ++scene.Clock().frame;
        Input::Instance().BeginFrame();
        scene.StartPending();
        scene.Update();
    }
    // A press at one canvas point and a release at another, a frame each.
    void Tap(Vec2 down, Vec2 up) {
        Input::Instance().Press(0, Screen(down));
        Frame();
        Input::Instance().Release(0, Screen(up));
        Frame();
    }
    void Tap(Vec2 at) { Tap(at, at); }

    Scene scene{"UiTest"};
    Object* canvas = nullptr;
};

}  // namespace platform::test
