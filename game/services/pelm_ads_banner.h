// PelmAdsBanner: the banner advert. From its start it checks every 0.5 s of game time whether the banner
// placement is ready, the first check at once; the first time it is, the banner goes to the bottom centre and
// is shown, and the checks end. Nothing hides it.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/task.h"

class PelmAdsBanner : public platform::ComponentOf<PelmAdsBanner> {
public:
    static constexpr float kPollSeconds = 0.5f;

    PelmAdsBanner();

    std::string gameId;  // the ad service's game identifier: the setting "ads.gameId"
    std::string placementId = "Banner";

    [[nodiscard]] const char* TypeName() const override { return "PelmAdsBanner"; }
    // Initialises the ad service and starts the banner task.
    void OnStart() override;

    // The banner task.
    platform::Task ShowBannerWhenReady();
};
