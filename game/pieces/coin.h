// Coin: the star pickup of breather levels. When the ball touches its trigger it adds one star to the run's
// count, leaves a burst of particles at its place and removes itself. While the menu shows, the pickup is
// drawn faint, so the menu's title, hint and buttons read clear over the breather's trail of stars.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Main;

class Coin : public platform::ComponentOf<Coin> {
public:
    platform::Ref<Main> main;  // the game controller; set by the generator that places the pickup
    platform::Ref<platform::Object> coinSmash;  // template of the burst; set on the pickup's template
    float underMenuAlpha = 0.2f;                // the sprite's opacity while the menu shows

    [[nodiscard]] const char* TypeName() const override { return "Coin"; }
    void OnUpdate() override;
    void OnTriggerBegin(platform::Collider& other) override { Touch(other); }
    void OnTriggerStay(platform::Collider& other) override { Touch(other); }

private:
    void Touch(platform::Collider& other);
};
