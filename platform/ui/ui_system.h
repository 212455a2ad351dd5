// UiSystem: the user-interface state of one scene — its canvases, the presses in progress on buttons, sliders
// and fields, and the focused field. Once per frame (from the first canvas to update) it reads the frame's
// touches top-down through the canvases: a press that begins on a button and ends on it clicks it, a press on
// a slider drags it, a press and release on a field focuses it, and a press anywhere else ends the edit.
// Typed text goes to the focused field. The touches stay in Input for the game.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace platform {

class Button;
class Canvas;
class InputField;
class RenderTarget;
class Slider;

class UiSystem : public SceneSystem {
public:
    explicit UiSystem(Scene& scene) : scene_(scene) {}

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // The enabled canvases, lowest sorting order first (the order they draw in).
    [[nodiscard]] std::vector<Canvas*> CanvasesInDrawingOrder() const;

    // This frame's presses, drags, releases and typing; later calls in the same frame do nothing.
    void HandleInput();
    // The topmost UI object under a window point that takes pointer input: one with a button, slider, field,
    // or an image that blocks the pointer. nullptr over nothing.
    [[nodiscard]] Object* Raycast(Vec2 screen) const;

    [[nodiscard]] InputField* Focused() const;
    void SetFocus(InputField* field);

    void SceneEnding() override;
    // A paused run still takes presses on its pause screen.
    void PausedFrame() override { HandleInput(); }

private:
    struct Press {
        int touch = 0;
        Ref<Button> button;
        Ref<Slider> slider;
        Ref<InputField> field;
    };
    void Begin(int touch, Vec2 at);
    void Hold(const Press& press, Vec2 at);
    void End(const Press& press, Vec2 at);
    void Type();

    Scene& scene_;
    std::vector<Canvas*> canvases_;
    std::vector<Press> presses_;
    Ref<InputField> focused_;
    std::int64_t handledFrame_ = -1;
    bool ending_ = false;
};

// The nearest object at or above this one that has a button, slider or text field, or nullptr.
[[nodiscard]] Object* SelectableOf(Object* object);

// Draws every canvas of the scene, lowest sorting order first, over whatever is on the target.
void DrawUi(Scene& scene, RenderTarget& target);

}  // namespace platform
