// KovaADSReward: a rewarded advert offered on the end-screen button it sits on. The button is dimmed until
// the ad service reports its placement ready; a click shows the advert. A watched advert hands out the reward
// of the placement named in the notification ("SecondChance": the ball is revived; "GetExtraStarsAfter-
// LevelCompletion": 50 stars counted up over 2 s) and hides the button; a skipped one shows that placement's
// dialog beside the button; a failed one only logs a warning. Every advert event goes to analytics. The
// component listens to the ad service from its first start until it is destroyed with its scene.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/services/ad_service.h"
#include "platform/ui/button.h"

class Main;

class KovaADSReward : public platform::ComponentOf<KovaADSReward>, public platform::AdsListener {
public:
    static constexpr const char* kSecondChance = "SecondChance";
    static constexpr const char* kExtraStars = "GetExtraStarsAfterLevelCompletion";
    static constexpr int kExtraStarsReward = 50;
    static constexpr float kExtraStarsSeconds = 2;

    KovaADSReward();

    platform::Ref<Main> main;                                          // set in the scene
    platform::Ref<platform::Object> starAdNotCompletedDialog;          // template; set in the scene
    platform::Ref<platform::Object> secondChanceAdNotCompletedDialog;  // template; set in the scene
    std::string gameId;                        // the ad service's game identifier: the setting "ads.gameId"
    platform::Ref<platform::Button> myButton;  // the button on this object; found at start
    std::string myPlacementId = "video";       // set in the scene to one of the two placements

    [[nodiscard]] const char* TypeName() const override { return "KovaADSReward"; }
    // The set-up: the button dimmed until ready, its click, the listener, the service initialised.
    void OnStart() override;
    void OnDestroy() override;

    // Asks the ad service to show this placement's advert; the button's click.
    void ShowRewardedVideo();

    void OnAdsReady(const std::string& placement) override;
    void OnAdsError(const std::string& message) override;
    void OnAdsStarted(const std::string& placement) override;
    void OnAdsFinished(const std::string& placement, platform::AdResult result) override;

private:
    void ShowDialog(const platform::Ref<platform::Object>& dialog);
    void Reward(const std::string& placement);

    bool listening_ = false;
};
