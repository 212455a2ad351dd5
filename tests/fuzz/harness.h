// What the fuzz harnesses share: the input as text, a quiet log, and checks that abort (a finding) when a
// property of the parser does not hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/core/log.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Warnings about bad input are the expected answer; printing each would only slow the fuzzer down.
inline void QuietLog() {
    static const bool quiet = [] {
        platform::SetLogToStderr(false);
        return true;
    }();
    (void)quiet;
}

inline void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace fuzz
