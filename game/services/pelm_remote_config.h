// PelmRemoteConfig: hears the remote settings service's fetch response and says in the log where this run's
// settings came from: the defaults, a copy from an earlier session, or the service (whose assignment it then
// keeps). It asks for the settings when it starts, so every load of the gameplay scene logs the answer.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/services/remote_settings_service.h"

class PelmRemoteConfig : public platform::ComponentOf<PelmRemoteConfig> {
public:
    std::string assignmentId;  // empty until a remote response arrives

    [[nodiscard]] const char* TypeName() const override { return "PelmRemoteConfig"; }
    // Registers ApplyRemoteSettings for the answer to one fetch; a scene gone by then takes it with it.
    void OnStart() override;

    // The response handler.
    void ApplyRemoteSettings(const platform::RemoteSettingsResponse& response);
};
