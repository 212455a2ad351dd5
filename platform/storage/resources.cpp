/*
 * Loads the text files of one folder under the assets root, sorted so that numbers in their names
 * count by value. The root is one process-wide string, so it has to be set before a load that
 * relies on it. LoadAll gathers the paths, sorts them with NaturalLess and only then reads, so the
 * directory's own order doesn't decide the result.
 */
#include "platform/storage/resources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

std::string& Root() {
    static std::string root = "Assets";
    return root;
}

bool IsDigit(char c) {
    // std::isdigit is undefined for a negative char, which a byte of a UTF-8 name can be; hence
    // the cast.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

void Resources::SetAssetsRoot(std::string root) {
    Root() = std::move(root);
}
const std::string& Resources::AssetsRoot() {
    return Root();
}

bool NaturalLess(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            std::size_t ie = i, je = j;
            while (ie < a.size() && IsDigit(a[ie])) ++ie;
            while (je < b.size() && IsDigit(b[je])) ++je;
            // Compare by value without converting: strip leading zeros, then length, then digits.
            std::size_t is = i, js = j;
            while (is + 1 < ie && a[is] == '0') ++is;
            while (js + 1 < je && b[js] == '0') ++js;
            // With zeros stripped, the longer run is the larger number: "2" against "10" gives 1 <
            // 2. Runs of equal value, such as "07" and "7", fall through to what follows them.
            if (ie - is != je - js) return ie - is < je - js;
            const int c = a.compare(is, ie - is, b, js, je - js);
            if (c != 0) return c < 0;
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // At least one name has run out here; "level" goes before "level2".
    return a.size() - i < b.size() - j;
}

std::vector<TextResource> Resources::LoadAll(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<TextResource> out;
    const fs::path dir = fs::path(Root()) / "Resources" / folder;
    // A folder that cannot be opened sets ec, and the result is an empty list.
    std::error_code ec;
    std::vector<fs::path> files;
    // Hidden files are nobody's resources (a save's temporaries); anything else that is no regular file (a
    // folder, a broken link, a FIFO) is read only to be refused with its reason.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().front() != '.') files.push_back(it->path());
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return NaturalLess(a.filename(), b.filename()); });
    for (const auto& f : files) {
        FileText file = ReadFile(f.string(), kMaxResourceBytes);
        if (!file.text) {
            LogWarning("RESOURCES: " + file.error + "; skipped");
            continue;
        }
        out.push_back({f.stem().string(), f.string(), std::move(*file.text)});
    }
    return out;
}

}  // namespace platform
