// libFuzzer harness: any bytes as a --settings file, and as one --set KEY=VALUE. Every value is refused with
// a message or taken; none crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "harness.h"
#include "platform/core/settings.h"
#include "platform/storage/json_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string text(fuzz::Text(data, size));
    auto& settings = platform::Settings::Instance();
    const auto doc = platform::ParseJsonText(text, "fuzz.json");
    fuzz::Check(doc.value.has_value() != !doc.error.empty(), "a value and an error, or neither");
    if (doc.value) (void)settings.SetFromJson(*doc.value);
    const auto eq = text.find('=');
    if (eq != std::string::npos) (void)settings.Set(text.substr(0, eq), text.substr(eq + 1));
    // A number setting that was taken reads as a finite number.
    const double seconds = settings.GetNumber("ads.loadSeconds");
    fuzz::Check(seconds >= 0 && seconds <= 3600, "ads.loadSeconds out of bounds");
    settings.Reset();
    return 0;
}
