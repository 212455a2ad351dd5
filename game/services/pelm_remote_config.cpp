/*
 * Fetches the remote settings once at start and logs their origin when the answer comes.
 */
#include "game/services/pelm_remote_config.h"

#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/services/services.h"

void PelmRemoteConfig::OnStart() {
    // The callback holds a Ref instead of a bare this, so an answer that arrives after the
    // component is gone finds nothing to call.
    platform::Services::RemoteSettings().Fetch(
        [self = platform::Ref<PelmRemoteConfig>(this)](const platform::RemoteSettingsResponse& response) {
            if (PelmRemoteConfig* config = self.Get()) config->ApplyRemoteSettings(response);
        });
}

void PelmRemoteConfig::ApplyRemoteSettings(const platform::RemoteSettingsResponse& response) {
    switch (response.origin) {
        case platform::SettingsOrigin::Default:
            platform::LogDetail("No settings loaded this session; using default values.");
            return;
        case platform::SettingsOrigin::Cached:
            platform::LogDetail(
                "No settings loaded this session; using cached values from a previous session.");
            return;
        case platform::SettingsOrigin::Remote:
            platform::LogDetail("New settings loaded this session; update values accordingly.");
            // Only a remote answer sets the assignment; default and cached ones leave assignmentId
            // as it was.
            assignmentId = platform::Services::RemoteSettings().AssignmentId();
            return;
    }
}
