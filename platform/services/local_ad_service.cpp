/*
 * Runs adverts without an ad network: requests become listener calls that wait in a queue until
 * Update delivers them. Show either refuses, queues its outcome at once, or in manual mode fills
 * the overlay state, which Update counts down and EndAdvert clears. Listeners are addressed by id
 * and looked up again at the moment of the call, so one removed in between is skipped. Update has
 * to keep running: it moves now_, from which due times are computed, and no listener is called
 * outside it.
 */
#include "platform/services/local_ad_service.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/settings.h"

namespace platform {
namespace {

// The names this service accepts: FinishLoading announces each as ready, and IsReady turns down
// any other.
constexpr std::array<const char*, 3> kPlacements = {"SecondChance", "GetExtraStarsAfterLevelCompletion",
                                                    "Banner"};

bool IsKnown(const std::string& placement) {
    return std::find(kPlacements.begin(), kPlacements.end(), placement) != kPlacements.end();
}

const char* ResultName(AdResult result) {
    switch (result) {
        case AdResult::Failed:
            return "failed";
        case AdResult::Skipped:
            return "skipped";
        case AdResult::Finished:
            return "finished";
    }
    return "?";
}

const char* PositionName(BannerPosition position) {
    return position == BannerPosition::TopCenter ? "topCenter" : "bottomCenter";
}

}  // namespace

void LocalAdService::Initialize(const std::string& gameId, bool testMode) {
    // A repeated call changes nothing, not even testMode_, and queues no second FinishLoading; a
    // different game id is only logged.
    if (initialized_) {
        if (gameId != gameId_)
            LogWarning("ADS: already initialised with game " + gameId_ + "; ignoring game " + gameId);
        return;
    }
    initialized_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
    LogDetail("ADS: initialised game " + gameId + (testMode ? " in test mode" : ""));
    // With now_ at 10 and a load time of 2, FinishLoading runs at the first Update at 12 or later.
    queue_.Post(now_ + Settings::Instance().GetNumber("ads.loadSeconds"), [this] { FinishLoading(); });
}

void LocalAdService::FinishLoading() {
    // Read when loading ends, not in Initialize, so the setting may still change until then. If it
    // is false no other attempt is queued, and the placements stay unready for the life of the
    // service.
    if (!Settings::Instance().GetBool("ads.ready")) {
        LogDetail("ADS: placements stay unready (ads.ready is false)");
        return;
    }
    // Set before the listeners are told, so one that calls Show from OnAdsReady finds its
    // placement ready.
    placementsReady_ = true;
    for (const char* placement : kPlacements)
        NotifyAll([p = std::string(placement)](AdsListener& l) { l.OnAdsReady(p); });
}

bool LocalAdService::IsReady(const std::string& placement) const {
    return placementsReady_ && IsKnown(placement);
}

void LocalAdService::Show(const std::string& placement, AdsListener& requester) {
    const ListenerId id = IdOf(requester);
    // Ids start at 1, so 0 means the requester was never added, and calls posted to it would reach
    // nobody.
    assert(id != 0 && "an advert is shown for a listener that was added");
    if (overlay_.showing) return Refuse(placement, id, "an advert is already showing");
    if (!IsReady(placement)) return Refuse(placement, id, "placement \"" + placement + "\" is not ready");

    const std::string& mode = Settings::Instance().GetString("ads.result");
    if (mode == "failed") return Refuse(placement, id, "the advert of \"" + placement + "\" failed to play");
    PostTo(id, [placement](AdsListener& l) { l.OnAdsStarted(placement); });
    if (mode == "manual") {
        overlay_ = AdOverlayState{true, placement, kAdvertSeconds, false};
        // The end is a time on the service clock: an advert shown at 20 ends at 25, and an Update
        // at 22 leaves 3 seconds.
        advertEnd_ = now_ + kAdvertSeconds;
        advertRequester_ = id;
        return;
    }
    // Any mode not matched so far counts as finished. Both calls are posted with the same due
    // time, so the queue's posting order puts OnAdsStarted before OnAdsFinished.
    const AdResult result = mode == "skipped" ? AdResult::Skipped : AdResult::Finished;
    PostTo(id, [placement, result](AdsListener& l) { l.OnAdsFinished(placement, result); });
}

// All listeners hear the error, then the requester also gets a Failed finish, so code waiting for
// OnAdsFinished sees an ending although OnAdsStarted never came.
void LocalAdService::Refuse(const std::string& placement, ListenerId requester, const std::string& message) {
    LogDetail("ADS: " + message);
    PostToAll([message](AdsListener& l) { l.OnAdsError(message); });
    PostTo(requester, [placement](AdsListener& l) { l.OnAdsFinished(placement, AdResult::Failed); });
}

void LocalAdService::Update(double nowSeconds) {
    now_ = nowSeconds;
    // Runs before the countdown, so a manual advert shown by one of these callbacks is already
    // handled below in the same update.
    queue_.Deliver(now_);
    if (!overlay_.showing) return;
    overlay_.secondsLeft = static_cast<float>(std::max(0.0, advertEnd_ - now_));
    // A pressed skip wins over an elapsed countdown: when both fall in one update the result is
    // Skipped.
    if (overlay_.skipPressed)
        EndAdvert(AdResult::Skipped);
    else if (now_ >= advertEnd_)
        EndAdvert(AdResult::Finished);
}

void LocalAdService::PressSkip() {
    if (overlay_.showing) overlay_.skipPressed = true;
}

void LocalAdService::EndAdvert(AdResult result) {
    // The placement is copied and the overlay cleared before the requester is told, so it may call
    // Show again from OnAdsFinished. Clearing afterwards would wipe out the new advert.
    const std::string placement = overlay_.placement;
    overlay_ = AdOverlayState{};
    LogDetail("ADS: advert \"" + placement + "\" " + ResultName(result));
    NotifyOne(advertRequester_, [&](AdsListener& l) { l.OnAdsFinished(placement, result); });
}

void LocalAdService::ShowBanner(const std::string& placement) {
    // A refused call leaves a banner that is already visible as it was. The error goes to all
    // listeners, since a banner has no requester.
    if (!IsReady(placement)) {
        const std::string message = "banner placement \"" + placement + "\" is not ready";
        LogDetail("ADS: " + message);
        PostToAll([message](AdsListener& l) { l.OnAdsError(message); });
        return;
    }
    banner_.visible = true;
    banner_.placement = placement;
}

const std::string& LocalAdService::Network() const {
    static const std::string network = "local";
    return network;
}

void LocalAdService::AddListener(AdsListener& listener) {
    // Adding a listener twice keeps its first id; one removed and added again gets a new id, and
    // calls queued for the old one no longer reach it.
    if (IdOf(listener) == 0) listeners_.emplace_back(nextListenerId_++, &listener);
}

// Must be called before the listener is destroyed, because listeners_ holds plain pointers and
// does not own them.
void LocalAdService::RemoveListener(AdsListener& listener) {
    std::erase_if(listeners_, [&](const auto& entry) { return entry.second == &listener; });
}

LocalAdService::ListenerId LocalAdService::IdOf(const AdsListener& listener) const {
    for (const auto& [id, l] : listeners_)
        if (l == &listener) return id;
    return 0;
}

AdsListener* LocalAdService::Find(ListenerId id) const {
    for (const auto& [i, l] : listeners_)
        if (i == id) return l;
    return nullptr;
}

void LocalAdService::PostToAll(std::function<void(AdsListener&)> call) {
    // Recipients are taken at delivery, so a listener added after the post but before the next
    // Update is called too.
    queue_.Post(now_, [this, call = std::move(call)] { NotifyAll(call); });
}

void LocalAdService::PostTo(ListenerId id, std::function<void(AdsListener&)> call) {
    queue_.Post(now_, [this, id, call = std::move(call)] { NotifyOne(id, call); });
}

void LocalAdService::NotifyAll(const std::function<void(AdsListener&)>& call) const {
    // A listener may add or remove listeners while it is called: walk a copy of the ids and look each up
    // again.
    std::vector<ListenerId> ids;
    for (const auto& entry : listeners_) ids.push_back(entry.first);
    // A listener added during this walk has no id in the copy and misses the call; one removed
    // before its turn is not found and is skipped.
    for (ListenerId id : ids) NotifyOne(id, call);
}

void LocalAdService::NotifyOne(ListenerId id, const std::function<void(AdsListener&)>& call) const {
    if (AdsListener* listener = Find(id)) call(*listener);
}

nlohmann::json LocalAdService::Dump() const {
    return {
        {"initialized", initialized_},
        {"gameId", gameId_},
        {"testMode", testMode_},
        {"ready", placementsReady_},
        {"listeners", listeners_.size()},
        {"showing", overlay_.showing},
        {"placement", overlay_.placement},
        {"secondsLeft", std::round(overlay_.secondsLeft * 1000.0) / 1000.0},
        {"banner",
         {{"visible", banner_.visible},
          {"placement", banner_.placement},
          {"position", PositionName(banner_.position)}}},
    };
}

}  // namespace platform
