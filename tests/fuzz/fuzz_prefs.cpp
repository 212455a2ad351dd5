// libFuzzer harness: any bytes as prefs.json. Opening never crashes; the store holds only good values and
// writes nothing (the run is opened without saving, so no backups pile up).
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "harness.h"
#include "platform/storage/preferences.h"
#include "support/temp_dir.h"

namespace {

// One folder for the whole run, removed at exit so that no run leaves one behind.
std::string Folder() {
    static const testing_support::TempDir folder;
    return folder.Path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::ofstream(Folder() + "/prefs.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    auto& prefs = platform::Preferences::Instance();
    prefs.Open(Folder(), "fuzzing");
    const nlohmann::json store = prefs.ToJson();
    for (const auto& [key, value] : store.items())
        fuzz::Check(value.is_string() || value.is_number_integer(), "a value of a third kind");
    fuzz::Check(!prefs.Flush(), "a run without saving saved");
    prefs.Reset();
    return 0;
}
