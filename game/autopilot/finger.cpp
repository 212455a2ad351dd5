#include "game/autopilot/finger.h"

#include <cmath>

#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_system.h"

namespace {

// Lost moves (a frame without a physics step) leave the finger off the ball's track; past this it starts
// again from a free spot.
constexpr float kMaxDrift = 2000;

}  // namespace

void Finger::Drag(const platform::Scene& scene, float dx) {
    auto& input = platform::Input::Instance();
    if (down_ && std::abs(at_.x + dx - pressedAt_.x) > kMaxDrift) Lift();
    if (!down_) {
        at_ = pressedAt_ = FreeSpot(scene);
        input.Press(kTouchId, at_);
        down_ = true;
        return;
    }
    if (dx == 0) return;
    at_.x += dx;
    input.Move(kTouchId, at_);
}

void Finger::Lift() {
    if (!down_) return;
    platform::Input::Instance().Release(kTouchId, at_);
    down_ = false;
}

void Finger::Tap(platform::Vec2 at) {
    Lift();
    tapAt_ = at;
    tapPressed_ = false;
}

bool Finger::AdvanceTap() {
    if (!tapAt_) return false;
    auto& input = platform::Input::Instance();
    if (!tapPressed_) {
        input.Press(kTouchId, *tapAt_);
        tapPressed_ = true;
        return true;
    }
    input.Release(kTouchId, *tapAt_);
    tapAt_.reset();
    return true;
}

platform::Vec2 Finger::FreeSpot(const platform::Scene& scene) {
    const platform::Vec2 size = platform::Screen::WindowSize();
    const auto* ui = scene.FindSystem<platform::UiSystem>();
    // Down the middle of the screen first, where the game shows nothing to press.
    for (float share : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f}) {
        const platform::Vec2 spot{size.x * 0.5f, size.y * share};
        if (!ui || !ui->Raycast(spot)) return spot;
    }
    return {size.x * 0.5f, size.y * 0.5f};
}
