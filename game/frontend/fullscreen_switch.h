// FullscreenSwitch: the settings panel's fullscreen switch, on its button, shown in a browser alone (a
// desktop window has F11). A click asks the browser to fill the screen with the page or to give it back;
// the child "Label" says how the page stands ("Fullscreen: On"), whichever way it got there (the switch, F11,
// or the browser's own Escape).
#pragma once

#include "platform/core/component.h"

class FullscreenSwitch : public platform::ComponentOf<FullscreenSwitch> {
public:
    [[nodiscard]] const char* TypeName() const override { return "FullscreenSwitch"; }
    void OnStart() override;
    void OnUpdate() override;
};
