// The saved list of owned skins, "unlockedSkins": skin names joined by ";".
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Split at every ";"; empty pieces stay (and match no skin).
[[nodiscard]] std::vector<std::string> SplitSkinNames(std::string_view text);
