/*
 * Answers a fetch from a file, one step behind the request: Fetch only queues, and Update
 * delivers, at which point Read loads and parses the file and the handler gets the result. A
 * missing, unreadable or malformed file ends in a default response, so the handler still gets an
 * answer.
 */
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
        // Read comes first so that AssignmentId() already matches a remote response when the
        // handler runs.
        const RemoteSettingsResponse response = Read();
        handler(response);
    });
}

RemoteSettingsFile ParseRemoteSettings(std::string_view text, const std::string& source) {
    const JsonDocument<> doc = ParseJsonText(text, source);
    if (!doc.value) {
        LogWarning("REMOTE SETTINGS: " + doc.error + "; using defaults");
        return {};
    }
    const nlohmann::json& file = *doc.value;
    // The is_object test must come first, since value() throws on anything but an object. Missing
    // keys take defaults of the right type, so {} passes as a remote answer with no settings.
    const bool good = file.is_object() && file.value("settings", nlohmann::json::object()).is_object() &&
                      file.value("assignmentId", nlohmann::json("")).is_string();
    if (!good) {
        LogWarning(
            "REMOTE SETTINGS: " + source +
            " is not an object with a text \"assignmentId\" and an object \"settings\"; using defaults");
        return {};
    }
    return {{SettingsOrigin::Remote, file.value("settings", nlohmann::json::object())},
            file.value("assignmentId", "")};
}

RemoteSettingsResponse LocalRemoteSettingsService::Read() {
    if (path_.empty()) return {};
    const FileText text = ReadFile(path_, kMaxSettingsBytes);
    if (text.missing) return {};
    if (!text.text) {
        LogWarning("REMOTE SETTINGS: " + text.error + "; using defaults");
        return {};
    }
    RemoteSettingsFile file = ParseRemoteSettings(*text.text, path_);
    // A default answer leaves the identifier of the last remote response in place.
    if (file.response.origin == SettingsOrigin::Remote) assignmentId_ = std::move(file.assignmentId);
    return std::move(file.response);
}

void LocalRemoteSettingsService::Update(double nowSeconds) {
    now_ = nowSeconds;
    queue_.Deliver(now_);
}

nlohmann::json LocalRemoteSettingsService::Dump() const {
    return {{"fetches", fetches_}, {"assignmentId", assignmentId_}};
}

}  // namespace platform
