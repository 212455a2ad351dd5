// EndScreenKeys: beside Main, it lets Space, Enter or the pad's A press the end of a run's main button
// (continue or try again, Main::nextLevelButton) while that button is shown and takes clicks, as a tap would.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Main;

class EndScreenKeys : public platform::ComponentOf<EndScreenKeys> {
public:
    platform::Ref<Main> main;  // set in the scene

    [[nodiscard]] const char* TypeName() const override { return "EndScreenKeys"; }
    void OnUpdate() override;
};
