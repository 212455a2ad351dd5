/*
 * Splits text at each ';' and keeps empty pieces: "a;;b" gives "a", an empty name and "b".
 */
#include "game/frontend/skin_names.h"

std::vector<std::string> SplitSkinNames(std::string_view text) {
    std::vector<std::string> names;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(';', start);
        // For the last name end is npos, and substr cuts the oversized length down to what is
        // left.
        names.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return names;
        start = end + 1;
    }
}
