// libFuzzer harness: any bytes as a --script file. A script is refused with a message naming the step or
// parsed into steps; none crashes, and a refusal quotes only a short prefix of the input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "harness.h"
#include "platform/automation/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto script = platform::ParseScript(std::string(fuzz::Text(data, size)), "fuzz.json");
    fuzz::Check(script.error.empty() || script.steps.empty(), "steps kept beside an error");
    fuzz::Check(script.error.size() < 400, "an error that quotes too much");
    return 0;
}
