// libFuzzer harness: any bytes as a recording played back with --script: the script, then its set-up applied
// as a replay does, the settings to the settings and the saved state to the preferences store. A set-up is
// taken whole or refused with a message; none crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "harness.h"
#include "platform/automation/script.h"
#include "platform/core/settings.h"
#include "platform/storage/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto script = platform::ParseScript(std::string(fuzz::Text(data, size)), "fuzz.json");
    if (!script.error.empty()) return 0;
    auto& settings = platform::Settings::Instance();
    if (!script.settings.is_null()) (void)settings.SetFromJson(script.settings);
    auto& prefs = platform::Preferences::Instance();
    if (!script.prefs.is_null() && !prefs.Replace(script.prefs).empty())
        fuzz::Check(prefs.ToJson().empty(), "a refused saved state left values behind");
    settings.Reset();
    prefs.Reset();
    return 0;
}
