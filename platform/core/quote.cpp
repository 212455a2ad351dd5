#include "platform/core/quote.h"

#include <cstdio>

namespace platform {
namespace {

// The length of the well-formed UTF-8 character at i that is no control character, or 0.
std::size_t PrintableLength(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) return c >= 0x20 && c != 0x7F ? 1 : 0;
    const std::size_t n = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    // U+0080 to U+009F are the C1 controls, one of them a terminal's escape.
    if (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) return 0;
    return n;
}

// A terminal shows a message as it stands, so a file's escape sequences and stray bytes must not reach it.
std::string Printable(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = PrintableLength(text, i);
        if (n > 0) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[i++]));
        out += escaped;
    }
    return out;
}

}  // namespace

std::string QuotePrefix(std::string_view text, std::size_t maxChars) {
    if (text.size() <= maxChars) return Printable(text);
    std::size_t end = maxChars;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return Printable(text.substr(0, end)) + "...";
}

}  // namespace platform
