// libFuzzer harness: any bytes as a level file. The parser must refuse or clamp, never crash or hang, and
// what it accepts must be buildable.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/levelgen/level_tier_data_set.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto tier = ParseLevelFile(fuzz::Text(data, size), "fuzz.json");
    if (tier) {
        fuzz::Check(tier->levelSteps <= kMaxLevelSteps, "levelSteps above the bound");
        fuzz::Check(tier->levelStepSize >= kMinLevelStepSize && tier->levelStepSize <= kMaxLevelStepSize,
                    "levelStepSize out of bounds");
        fuzz::Check(tier->levelRangeFirst <= tier->levelRangeLast, "reversed range");
        // What was read writes and reads back the same.
        fuzz::Check(ParseLevelFile(ToLevelFileText(*tier), "again") == tier, "no round trip");
    }
    return 0;
}
