// The embedded ad service: no network, the same notifications as a real one. After Initialize the placements
// "SecondChance", "GetExtraStarsAfterLevelCompletion" and "Banner" become ready once "ads.loadSeconds" have
// passed ("ads.ready" false keeps them unready). Showing one follows "ads.result": "manual" covers the screen
// with an advert card, a countdown and a skip button (finished after kAdvertSeconds, skipped when the player
// presses skip); "finished", "skipped" and "failed" answer at once, for tests and scripts. The service only
// keeps the state of the card and the banner; drawing them and routing the skip press is the overlay's job.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/ad_service.h"
#include "platform/services/callback_queue.h"

namespace platform {

// What the advert card shows, for the overlay to draw.
struct AdOverlayState {
    bool showing = false;      // the card covers the screen and takes every touch
    std::string placement;     // the advert being shown
    float secondsLeft = 0;     // until the advert counts as watched
    bool skipPressed = false;  // the skip button was pressed; the card closes at the next update
};

// The banner strip, for the overlay to draw.
struct BannerState {
    bool visible = false;
    std::string placement;
    BannerPosition position = BannerPosition::BottomCenter;
};

class LocalAdService final : public AdService {
public:
    static constexpr float kAdvertSeconds = 5;  // length of a watched advert in manual mode

    void Initialize(const std::string& gameId, bool testMode) override;
    [[nodiscard]] bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, AdsListener& requester) override;
    void AddListener(AdsListener& listener) override;
    void RemoveListener(AdsListener& listener) override;
    void SetBannerPosition(BannerPosition position) override { banner_.position = position; }
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override { banner_.visible = false; }
    [[nodiscard]] const std::string& Network() const override;

    // Advances to nowSeconds on the service clock: due notifications, the countdown, a pressed skip.
    void Update(double nowSeconds);
    [[nodiscard]] const AdOverlayState& Overlay() const { return overlay_; }
    [[nodiscard]] const BannerState& Banner() const { return banner_; }
    // The player pressed the card's skip button; ignored when no card is showing.
    void PressSkip();
    [[nodiscard]] nlohmann::json Dump() const;

private:
    using ListenerId = std::uint64_t;  // never reused, so a late notification cannot reach a newcomer

    [[nodiscard]] ListenerId IdOf(const AdsListener& listener) const;
    [[nodiscard]] AdsListener* Find(ListenerId id) const;
    void FinishLoading();
    void Refuse(const std::string& placement, ListenerId requester, const std::string& message);
    void EndAdvert(AdResult result);
    void PostToAll(std::function<void(AdsListener&)> call);
    void PostTo(ListenerId id, std::function<void(AdsListener&)> call);
    void NotifyAll(const std::function<void(AdsListener&)>& call) const;
    void NotifyOne(ListenerId id, const std::function<void(AdsListener&)>& call) const;

    double now_ = 0;
    bool initialized_ = false;
    bool placementsReady_ = false;
    std::string gameId_;
    bool testMode_ = false;
    std::vector<std::pair<ListenerId, AdsListener*>> listeners_;
    ListenerId nextListenerId_ = 1;
    AdOverlayState overlay_;
    double advertEnd_ = 0;
    ListenerId advertRequester_ = 0;
    BannerState banner_;
    CallbackQueue queue_;
};

}  // namespace platform
