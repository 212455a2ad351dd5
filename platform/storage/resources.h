// Text resources: every text file of <assets>/Resources/<folder>/, in natural order of the file names
// ("levels2_3" before "levels10_12"), so content can be added by dropping a file in. Hidden files (".name")
// are not resources.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct TextResource {
    std::string name;  // file name without its extension
    std::string path;
    std::string text;
};

class Resources {
public:
    // The folder holding Resources/; set once from --assets.
    static void SetAssetsRoot(std::string root);
    [[nodiscard]] static const std::string& AssetsRoot();
    // Every readable file of the folder, naturally ordered; anything else in it (a folder, a broken link, a
    // FIFO, a file over kMaxResourceBytes) is named in the log with its reason and skipped.
    [[nodiscard]] static std::vector<TextResource> LoadAll(const std::string& folder);
};

// Natural order: runs of digits compare by value, everything else by character.
bool NaturalLess(const std::string& a, const std::string& b);

}  // namespace platform
