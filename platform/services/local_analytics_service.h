// The embedded analytics service: each event is one JSON line appended to analytics.jsonl in the data folder,
// {"time": 12.5, "event": "level_start", "level": 1}, time being service-clock seconds since the run started.
// The latest events of the run are also kept in memory for tests, a bounded number, so that a long run does
// not pile them up (the file holds every one). A write that fails is reported in the log once
// and the game carries on; before Open there is no file and events are only kept.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/analytics_service.h"

namespace platform {

class LocalAnalyticsService final : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr std::size_t kKeptEvents = 1000;  // events kept in memory

    // Appends from now on to analytics.jsonl in dataDir.
    void Open(const std::string& dataDir);
    // Advances the clock that stamps the events.
    void Update(double nowSeconds) { now_ = nowSeconds; }

    void LevelStart(int level) override { Report("level_start", {{"level", level}}); }
    void LevelComplete(int level) override { Report("level_complete", {{"level", level}}); }
    void LevelFail(int level) override { Report("level_fail", {{"level", level}}); }
    void AdOffer(bool rewarded, const std::string& network, const std::string& placement) override;
    void AdStart(bool rewarded, const std::string& network, const std::string& placement) override;
    void AdSkip(bool rewarded, const std::string& network, const std::string& placement) override;
    void AdComplete(bool rewarded, const std::string& network, const std::string& placement) override;
    void ItemAcquired(AcquisitionType currency, const std::string& transactionContext, float amount,
                      const std::string& itemId, float balance) override;

    // The latest kKeptEvents events of this run, as written, oldest first.
    [[nodiscard]] const std::vector<nlohmann::ordered_json>& Events() const { return events_; }
    [[nodiscard]] const std::string& FilePath() const { return path_; }
    [[nodiscard]] nlohmann::json Dump() const;

private:
    void Report(const char* event, const nlohmann::ordered_json& arguments);
    void ReportAd(const char* event, bool rewarded, const std::string& network, const std::string& placement);
    void Append(const std::string& line);

    double now_ = 0;
    std::string path_;
    bool writeFailed_ = false;
    std::vector<nlohmann::ordered_json> events_;
    std::size_t reported_ = 0;  // events of the run, kept or not
};

}  // namespace platform
