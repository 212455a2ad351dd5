/*
 * Turns each analytics call into one JSON object, stamped with the time of the last Update, and
 * sends it two ways: as a line to the file and into a bounded list in memory. The public event
 * methods only choose a name and arguments; Report builds the object, passes its text to Append
 * and then stores it. A failed write stops neither the copy in memory nor the count.
 */
#include "platform/services/local_analytics_service.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/log.h"

namespace platform {

void LocalAnalyticsService::Open(const std::string& dataDir) {
    path_ = (std::filesystem::path(dataDir) / kFileName).string();
    // A new folder gets its own chance to warn, even if writing to the earlier one had failed.
    writeFailed_ = false;
}

void LocalAnalyticsService::AdOffer(bool rewarded, const std::string& network, const std::string& placement) {
    ReportAd("ad_offer", rewarded, network, placement);
}

void LocalAnalyticsService::AdStart(bool rewarded, const std::string& network, const std::string& placement) {
    ReportAd("ad_start", rewarded, network, placement);
}

void LocalAnalyticsService::AdSkip(bool rewarded, const std::string& network, const std::string& placement) {
    ReportAd("ad_skip", rewarded, network, placement);
}

void LocalAnalyticsService::AdComplete(bool rewarded, const std::string& network,
                                       const std::string& placement) {
    ReportAd("ad_complete", rewarded, network, placement);
}

void LocalAnalyticsService::ItemAcquired(AcquisitionType currency, const std::string& transactionContext,
                                         float amount, const std::string& itemId, float balance) {
    Report("item_acquired", {{"currency_type", currency == AcquisitionType::Soft ? "soft" : "premium"},
                             {"transaction_context", transactionContext},
                             {"amount", amount},
                             {"item_id", itemId},
                             {"balance", balance}});
}

void LocalAnalyticsService::ReportAd(const char* event, bool rewarded, const std::string& network,
                                     const std::string& placement) {
    Report(event, {{"rewarded", rewarded}, {"network", network}, {"placement", placement}});
}

void LocalAnalyticsService::Report(const char* event, const nlohmann::ordered_json& arguments) {
    // Milliseconds are plenty, and sums of 1/60 s frames then read as a person would write them.
    nlohmann::ordered_json line = {{"time", std::round(now_ * 1000.0) / 1000.0}, {"event", event}};
    // Arguments follow time and event in the order given, as ordered_json keeps insertion order.
    // An argument named "time" or "event" would overwrite the stamp.
    for (const auto& [key, value] : arguments.items()) line[key] = value;
    Append(line.dump());
    // Drops the oldest event first, so the list never exceeds kKeptEvents: after 1001 events it
    // holds 1000, while reported_ says 1001.
    if (events_.size() == kKeptEvents) events_.erase(events_.begin());
    events_.push_back(std::move(line));
    ++reported_;
}

void LocalAnalyticsService::Append(const std::string& line) {
    if (path_.empty()) return;
    // Opened per event: events are rare, and a folder that comes back is written to again.
    std::string why;
    std::FILE* file = OpenForAppending(path_, why);
    bool written = file != nullptr;
    if (file) {
        if (std::fputs(line.c_str(), file) < 0 || std::fputc('\n', file) == EOF) {
            written = false;
            why = std::strerror(errno);
        }
        // Buffered text may reach the disk only at fclose, so a full disk can first show here. An
        // earlier error keeps its own reason.
        if (std::fclose(file) != 0 && written) {
            written = false;
            why = std::strerror(errno);
        }
    }
    // A later success does not clear the flag; only Open does.
    if (written || writeFailed_) return;
    writeFailed_ = true;
    LogWarning("ANALYTICS: cannot append to " + path_ + ": " + why + "; later failures are not reported");
}

nlohmann::json LocalAnalyticsService::Dump() const {
    return {{"events", reported_}};
}

}  // namespace platform
