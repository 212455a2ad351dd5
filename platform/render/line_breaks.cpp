/*
 * Fills lines greedily, measuring the whole joined line for each word added, since summed word
 * widths would leave out the spaces.
 */
#include "platform/render/line_breaks.h"

namespace platform {

std::vector<std::string> BreakLines(std::string_view text, const TextStyle& style, float width) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        // After the last word this is text.size() + 1, which ends the loop.
        start = end + 1;
        // Repeated, leading and trailing spaces give empty words, dropped here.
        if (word.empty()) continue;
        const std::string longer = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        if (!line.empty() && MeasureText(longer, style).x > width) {
            lines.push_back(std::move(line));
            line = std::string(word);
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace platform
