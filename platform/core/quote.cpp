/*
 * Shortens text by stepping the cut back over UTF-8 continuation bytes: a limit of 2 inside a
 * character that starts at byte 1 cuts at 1.
 */
#include "platform/core/quote.h"

namespace platform {

std::string QuotePrefix(std::string_view text, std::size_t maxChars) {
    if (text.size() <= maxChars) return std::string(text);
    std::size_t end = maxChars;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

}  // namespace platform
