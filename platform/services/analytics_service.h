// The analytics service: the game's standard events, reported and forgotten. A report never fails in a way
// the game notices; the service keeps or drops it as it can.
#pragma once

#include <string>

namespace platform {

// What paid for an acquired item.
enum class AcquisitionType { Soft = 0, Premium = 1 };

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // A level run began (the first swipe), was completed, or was lost. level: the level number.
    virtual void LevelStart(int level) = 0;
    virtual void LevelComplete(int level) = 0;
    virtual void LevelFail(int level) = 0;

    // Advert events: offered (its placement became ready), started, skipped, watched to the end. network: the
    // ad service's Network().
    virtual void AdOffer(bool rewarded, const std::string& network, const std::string& placement) = 0;
    virtual void AdStart(bool rewarded, const std::string& network, const std::string& placement) = 0;
    virtual void AdSkip(bool rewarded, const std::string& network, const std::string& placement) = 0;
    virtual void AdComplete(bool rewarded, const std::string& network, const std::string& placement) = 0;

    // An item was bought: what paid, why ("skinPurchase"), how much, which item, and the balance left after.
    virtual void ItemAcquired(AcquisitionType currency, const std::string& transactionContext, float amount,
                              const std::string& itemId, float balance) = 0;
};

}  // namespace platform
