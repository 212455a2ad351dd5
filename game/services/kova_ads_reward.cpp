/*
 * Ties a button to one advert placement and turns the ad service's notifications into rewards,
 * dialogs and analytics. A click runs ShowRewardedVideo; the outcome comes back through
 * OnAdsFinished, which calls Reward or ShowDialog. Listening begins in OnStart and must end in
 * OnDestroy, because the service is handed a reference to this component.
 */
#include "game/services/kova_ads_reward.h"

#include "game/flow/main.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/settings.h"
#include "platform/services/services.h"

KovaADSReward::KovaADSReward() : gameId(platform::Settings::Instance().GetString("ads.gameId")) {}

void KovaADSReward::OnStart() {
    platform::AdService& ads = platform::Services::Ads();
    myButton = GetObject().GetComponent<platform::Button>();
    if (myButton) {
        // Asked directly as well as through OnAdsReady, since the placement may have become ready
        // before this component began to listen.
        myButton->interactable = ads.IsReady(myPlacementId);
        myButton->AddClickAction([this] { ShowRewardedVideo(); });
    } else {
        platform::LogWarning("ADS: '" + GetObject().Path() + "' has no button to offer its advert on");
    }
    // Registered before Initialize, so that a notification sent during it is not missed.
    ads.AddListener(*this);
    listening_ = true;
    ads.Initialize(gameId, false);
}

void KovaADSReward::OnDestroy() {
    if (listening_) platform::Services::Ads().RemoveListener(*this);
    listening_ = false;
}

void KovaADSReward::ShowRewardedVideo() {
    platform::Services::Ads().Show(myPlacementId, *this);
}

void KovaADSReward::OnAdsReady(const std::string& placement) {
    // The service names the placement it reports on; another one's readiness must not enable this
    // button.
    if (placement != myPlacementId) return;
    if (myButton) myButton->interactable = true;
    platform::Services::Analytics().AdOffer(true, platform::Services::Ads().Network(), placement);
}

void KovaADSReward::OnAdsError(const std::string& /*message*/) {}

void KovaADSReward::OnAdsStarted(const std::string& placement) {
    platform::Services::Analytics().AdStart(true, platform::Services::Ads().Network(), placement);
}

void KovaADSReward::OnAdsFinished(const std::string& placement, platform::AdResult result) {
    // The object is made active for every outcome, and only a finished advert hides it again, so
    // after a failure or a skip the button can be used once more.
    GetObject().SetActive(true);
    const std::string& network = platform::Services::Ads().Network();
    switch (result) {
        case platform::AdResult::Failed:
            platform::LogWarning("The ad did not finish due to an error.");
            return;
        case platform::AdResult::Skipped:
            if (placement == kSecondChance)
                ShowDialog(secondChanceAdNotCompletedDialog);
            else if (placement == kExtraStars)
                ShowDialog(starAdNotCompletedDialog);
            platform::Services::Analytics().AdSkip(true, network, placement);
            return;
        case platform::AdResult::Finished:
            Reward(placement);
            platform::Services::Analytics().AdComplete(true, network, placement);
            GetObject().SetActive(false);
            return;
    }
}

void KovaADSReward::ShowDialog(const platform::Ref<platform::Object>& dialog) {
    // The copy goes under the button's parent, not the button itself, so hiding the button does
    // not hide the dialog. An empty template shows nothing.
    if (dialog) GetScene().Instantiate(*dialog, GetObject().Parent());
}

void KovaADSReward::Reward(const std::string& placement) {
    if (!main) return;
    if (placement == kSecondChance) {
        main->UseSecondChance();
    } else if (placement == kExtraStars && main->stars) {
        // The same amount goes to the star counter and to the stars earned, so the two must change
        // together.
        main->stars->AddStars(kExtraStarsReward, kExtraStarsSeconds);
        main->AddStarsEarned(kExtraStarsReward);
        main->stars->ShowStarCounter();
    }
}
