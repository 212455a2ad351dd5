// The ad service: rewarded video adverts shown on request and a banner. The game initialises it with its game
// identifier (the setting "ads.gameId", never a literal), asks whether a placement is ready, shows one, and
// hears back through listeners. Every notification arrives on the frame loop (Services::Update), never inside
// the call that caused it. Ready and error notifications go to every listener; started and finished go to the
// listener that asked for the advert, so one watched advert hands out one reward.
#pragma once

#include <string>

namespace platform {

enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };

enum class BannerPosition { TopCenter = 0, BottomCenter = 1 };

// Implemented by whoever wants to hear from the ad service. A listener removes itself before it dies.
class AdsListener {
public:
    virtual ~AdsListener() = default;
    // The placement can be shown now.
    virtual void OnAdsReady(const std::string& placement) = 0;
    // Something went wrong (not ready, already showing, failed to play); a human-readable message.
    virtual void OnAdsError(const std::string& message) = 0;
    // The advert this listener asked for began to play.
    virtual void OnAdsStarted(const std::string& placement) = 0;
    // The advert this listener asked for is over; Failed also answers a show that could not begin.
    virtual void OnAdsFinished(const std::string& placement, AdResult result) = 0;
};

class AdService {
public:
    virtual ~AdService() = default;

    // Starts the service; placements load in the background. Calling again with the same identifier does
    // nothing, so every component that needs the service may initialise it.
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    // Whether the placement has an advert loaded and can be shown now.
    [[nodiscard]] virtual bool IsReady(const std::string& placement) const = 0;
    // Shows the placement's advert over the game. requester must be an added listener; it alone receives the
    // started and finished notifications of this advert (finished Failed when it cannot be shown).
    virtual void Show(const std::string& placement, AdsListener& requester) = 0;
    // Listeners are not owned. Adding one twice keeps one; removing during a notification is safe, and a
    // removed listener hears nothing more, not even the rest of the notification being delivered.
    virtual void AddListener(AdsListener& listener) = 0;
    virtual void RemoveListener(AdsListener& listener) = 0;

    virtual void SetBannerPosition(BannerPosition position) = 0;
    // Shows the banner of a ready placement (an error notification otherwise); HideBanner takes it away.
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;

    // The advertising network's name, as the analytics advert events report it.
    [[nodiscard]] virtual const std::string& Network() const = 0;
};

}  // namespace platform
