/*
 * Initialises the ad service, then leaves the wait for the banner to a task, so OnStart does not
 * block.
 */
#include "game/services/pelm_ads_banner.h"

#include "platform/core/scene.h"
#include "platform/core/settings.h"
#include "platform/services/services.h"

PelmAdsBanner::PelmAdsBanner() : gameId(platform::Settings::Instance().GetString("ads.gameId")) {}

void PelmAdsBanner::OnStart() {
    platform::Services::Ads().Initialize(gameId, false);
    GetScene().StartTask(*this, ShowBannerWhenReady());
}

platform::Task PelmAdsBanner::ShowBannerWhenReady() {
    platform::AdService& ads = platform::Services::Ads();
    while (!ads.IsReady(placementId)) co_await platform::WaitSeconds{kPollSeconds};
    // The position is set before the banner is shown, so it does not first appear elsewhere.
    ads.SetBannerPosition(platform::BannerPosition::BottomCenter);
    ads.ShowBanner(placementId);
}
