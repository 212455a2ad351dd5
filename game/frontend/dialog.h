// Dialog: a message box with one OK button; a click on it removes the dialog's own object (and only that).
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

class Dialog : public platform::ComponentOf<Dialog> {
public:
    platform::Ref<platform::Button> ok;  // the first button of the dialog's own tree, found at creation

    [[nodiscard]] const char* TypeName() const override { return "Dialog"; }
    // A copy of a dialog template takes the OK button of its own tree, never the template's.
    void OnCreate() override;
    void OnStart() override;
};
