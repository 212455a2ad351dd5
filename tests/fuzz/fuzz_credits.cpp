// libFuzzer harness: any bytes as the credits list. The list is read whole or not at all: a text that does
// not hold it adds nothing to what was read before, and none crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/credits/credits.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    content::Credits credits{{"before"}, {{"lib", "what", "licence"}}};
    const bool read = content::ParseCredits(std::string(fuzz::Text(data, size)), credits);
    if (!read)
        fuzz::Check(credits.game.size() == 1 && credits.thirdParty.size() == 1, "a refused list added lines");
    return 0;
}
