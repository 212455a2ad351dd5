// AttributionScene: the controller of the credits scene "Attribution"; its only action is going back to
// "Main".
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

class AttributionScene : public platform::ComponentOf<AttributionScene> {
public:
    platform::Ref<platform::Button> backButton;  // set in the scene

    [[nodiscard]] const char* TypeName() const override { return "AttributionScene"; }
    void OnStart() override;
};
