// The embedded remote settings service: the "remote" side is the file remote-settings.json in the data
// folder,
// {"assignmentId": "a1", "settings": {"key": value}}. A fetch finds the file and answers Remote with its
// settings and assignment; without the file, or with one that does not parse (a warning names it), it answers
// Default with no settings. Nothing is kept between sessions here, so it never answers Cached.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/services/callback_queue.h"
#include "platform/services/remote_settings_service.h"

namespace platform {

// What the text of a remote-settings file holds: the service's answer and its assignment, or, when it is not
// an object with a text "assignmentId" and an object "settings", the defaults, with a warning naming source.
struct RemoteSettingsFile {
    RemoteSettingsResponse response;
    std::string assignmentId;
};
[[nodiscard]] RemoteSettingsFile ParseRemoteSettings(std::string_view text, const std::string& source);

class LocalRemoteSettingsService final : public RemoteSettingsService {
public:
    static constexpr const char* kFileName = "remote-settings.json";

    // Reads remote-settings.json from dataDir from now on.
    void Open(const std::string& dataDir);
    void Fetch(FetchHandler handler) override;
    [[nodiscard]] const std::string& AssignmentId() const override { return assignmentId_; }

    // Advances to nowSeconds on the service clock and delivers the responses that are due.
    void Update(double nowSeconds);
    [[nodiscard]] nlohmann::json Dump() const;

private:
    [[nodiscard]] RemoteSettingsResponse Read();

    double now_ = 0;
    std::string path_;
    std::string assignmentId_;
    int fetches_ = 0;
    CallbackQueue queue_;
};

}  // namespace platform
