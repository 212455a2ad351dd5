// The credits the game shows, read from the one list the build also checks against what it links
// (Resources/Credits/credits.json): the game's own lines, then every third-party library and font with what
// it does here and its licence.
#pragma once

#include <string>
#include <vector>

namespace content {

struct ThirdPartyCredit {
    std::string name;
    std::string what;  // what the game uses it for
    std::string licence;
};

struct Credits {
    std::vector<std::string> game;
    std::vector<ThirdPartyCredit> thirdParty;
};

// The list from the resource folder "Credits"; a file that does not parse is named in the log and left out.
[[nodiscard]] Credits LoadCredits();
// The same from one JSON text; false (and nothing added) when it does not hold the list.
bool ParseCredits(const std::string& text, Credits& out);

}  // namespace content
