/*
 * Feeds the same texts to FromCharsByStrtod and std::from_chars and compares error code, stopping
 * point and value, so the standard function supplies the expected results.
 */
#include "platform/core/compat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace platform::test {
namespace {

// The web build reads doubles with strtod: it must take and refuse what from_chars does, where it stops.
TEST(CompatTest, FromCharsByStrtodReadsWhatFromCharsReads) {
    // Plain strtod would differ on several of these: it skips leading blanks, takes a plus sign
    // and reads hexadecimal, where from_chars reads "0x1p3" as 0 and stops at the x.
    const std::string texts[] = {"0",   "1.5",  "-2.25", "1e3",   "3600", "1e400", "-1e400", "nan",
                                 "inf", "-inf", " 1",    "+1",    "",     "-",     "abc",    "1.5x",
                                 ".5",  "5.",   "0x1p3", "-0x10", "1e",   "1e+",   "\t2",    "1e-400"};
    for (const std::string& text : texts) {
        const char* end = text.data() + text.size();
        double expected = 7, got = 7;
        const auto want = std::from_chars(text.data(), end, expected);
        const auto have = compat::FromCharsByStrtod(text.data(), end, got);
        EXPECT_EQ(have.ec, want.ec) << '"' << text << '"';
        EXPECT_EQ(have.ptr - text.data(), want.ptr - text.data()) << '"' << text << '"';
        if (want.ec != std::errc{}) continue;
        // NaN is not equal even to itself, so it needs a check of its own.
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(got)) << '"' << text << '"';
        else
            EXPECT_EQ(got, expected) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace platform::test
