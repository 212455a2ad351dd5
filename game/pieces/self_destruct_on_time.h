// SelfDestructOnTime: removes its object a fixed time after it starts. It sits on effect and popup templates;
// SelfDestruct is also there for the templates' animations (the action "SelfDestruct").
#pragma once

#include <string_view>

#include "platform/core/component.h"

class SelfDestructOnTime : public platform::ComponentOf<SelfDestructOnTime> {
public:
    float timer = 3;  // seconds from the start to the removal

    [[nodiscard]] const char* TypeName() const override { return "SelfDestructOnTime"; }
    void OnStart() override;
    void OnAction(std::string_view name) override;

    // Destroys the object at the end of this frame.
    void SelfDestruct();
};
