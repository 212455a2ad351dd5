// The remote settings service: a fetch of the settings this player is assigned, answered through a handler on
// the frame loop (Services::Update), never inside the fetch. The response tells where its values came from:
// the built-in defaults, a copy kept from an earlier session, or the service this session. The handler can
// run after the scene that fetched is gone: capture a Ref to the component, not a pointer.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

enum class SettingsOrigin { Default = 0, Cached = 1, Remote = 2 };

struct RemoteSettingsResponse {
    SettingsOrigin origin = SettingsOrigin::Default;
    nlohmann::json values = nlohmann::json::object();  // the settings, a flat JSON object
};

class RemoteSettingsService {
public:
    virtual ~RemoteSettingsService() = default;

    using FetchHandler = std::function<void(const RemoteSettingsResponse&)>;
    // Fetches the settings; handler runs once with the response, on a later frame.
    virtual void Fetch(FetchHandler handler) = 0;
    // The identifier of the settings assignment of the last remote response; empty before one.
    [[nodiscard]] virtual const std::string& AssignmentId() const = 0;
};

}  // namespace platform
