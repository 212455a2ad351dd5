// Coin: the star pickup of breather levels. When the ball touches its trigger it adds one star to the run's
// count, leaves a burst of particles at its place and removes itself.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Main;

class Coin : public platform::ComponentOf<Coin> {
public:
    platform::Ref<Main> main;  // the game controller; set by the generator that places the pickup
    platform::Ref<platform::Object> coinSmash;  // template of the burst; set on the pickup's template

    [[nodiscard]] const char* TypeName() const override { return "Coin"; }
    void OnTriggerBegin(platform::Collider& other) override { Touch(other); }
    void OnTriggerStay(platform::Collider& other) override { Touch(other); }

private:
    void Touch(platform::Collider& other);
};
