// libFuzzer harness: any bytes as remote-settings.json. The service answers with the file's settings when it
// is an object with a text "assignmentId" and an object "settings", else with the defaults; none crashes.
#include <cstddef>
#include <cstdint>

#include "harness.h"
#include "platform/services/local_remote_settings_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const platform::RemoteSettingsFile file =
        platform::ParseRemoteSettings(fuzz::Text(data, size), "fuzz.json");
    fuzz::Check(file.response.values.is_object(), "settings that are not an object");
    const bool remote = file.response.origin == platform::SettingsOrigin::Remote;
    fuzz::Check(remote || (file.response.values.empty() && file.assignmentId.empty()),
                "defaults with values");
    return 0;
}
