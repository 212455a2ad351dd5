#include "platform/services/local_remote_settings_service.h"

#include <filesystem>

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/json_reader.h"

namespace platform {

void LocalRemoteSettingsService::Open(const std::string& dataDir) {
    path_ = (std::filesystem::path(dataDir) / kFileName).string();
}

void LocalRemoteSettingsService::Fetch(FetchHandler handler) {
    ++fetches_;
    // The file is read when the response is delivered, as a real fetch would see the service then.
    queue_.Post(now_, [this, handler = std::move(handler)] {
        const RemoteSettingsResponse response = Read();
        handler(response);
    });
}

RemoteSettingsResponse LocalRemoteSettingsService::Read() {
    if (path_.empty()) return {};
    const JsonDocument<> doc = ReadJsonFile(path_, kMaxSettingsBytes);
    if (doc.missing) return {};
    if (!doc.value) {
        LogWarning("REMOTE SETTINGS: " + doc.error + "; using defaults");
        return {};
    }
    const nlohmann::json& file = *doc.value;
    const bool good = file.is_object() && file.value("settings", nlohmann::json::object()).is_object() &&
                      file.value("assignmentId", nlohmann::json("")).is_string();
    if (!good) {
        LogWarning(
            "REMOTE SETTINGS: " + path_ +
            " is not an object with a text \"assignmentId\" and an object \"settings\"; using defaults");
        return {};
    }
    assignmentId_ = file.value("assignmentId", "");
    return {SettingsOrigin::Remote, file.value("settings", nlohmann::json::object())};
}

void LocalRemoteSettingsService::Update(double nowSeconds) {
    now_ = nowSeconds;
    queue_.Deliver(now_);
}

nlohmann::json LocalRemoteSettingsService::Dump() const {
    return {{"fetches", fetches_}, {"assignmentId", assignmentId_}};
}

}  // namespace platform
