#include "platform/render/font_library.h"

#include <SDL.h>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <link.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/text_cache.h"

namespace platform::internal {
namespace {

// Where Debian, Fedora, Arch and the BSDs put DejaVu, then the user's own folder; PLUMMET_FONT_DIR comes
// first.
std::vector<std::string> FontFolders() {
    std::vector<std::string> folders;
    // The search takes the first match, so the order of this list is the order of preference.
    if (const char* own = std::getenv("PLUMMET_FONT_DIR")) folders.emplace_back(own);
    folders.insert(folders.end(), {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                   "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu-sans-fonts",
                                   "/usr/local/share/fonts/dejavu", "/usr/local/share/fonts"});
    if (const char* home = std::getenv("HOME")) folders.push_back(std::string(home) + "/.local/share/fonts");
    return folders;
}

std::optional<std::string> FindFontFile(const std::string& file) {
    for (const auto& folder : FontFolders()) {
        // With an error code, an unreadable or absent folder counts as no match instead of
        // throwing.
        std::error_code ec;
        const std::string path = folder + "/" + file;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

const char* FaceFile(bool bold, bool italic) {
    if (bold && italic) return "DejaVuSans-BoldOblique.ttf";
    if (bold) return "DejaVuSans-Bold.ttf";
    if (italic) return "DejaVuSans-Oblique.ttf";
    return "DejaVuSans.ttf";
}

struct Face {
    std::string path;
    int syntheticStyle = TTF_STYLE_NORMAL;  // what SDL_ttf must fake when the styled file is missing
};

// The file for a style: its own file, else the regular one with the style faked by SDL_ttf.
std::optional<Face> FindFace(bool bold, bool italic) {
    // The style's own file needs no faking, so syntheticStyle keeps its default.
    if (auto path = FindFontFile(FaceFile(bold, italic))) return Face{*path};
    auto regular = FindFontFile(FaceFile(false, false));
    if (!regular) return std::nullopt;
    // Bold and italic are separate bits: if the bold oblique file is missing, both are faked on
    // the regular face, even when a plain bold file exists.
    return Face{*regular, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0)};
}

// One font a face, opened at its first use and set to each size as it is asked for: a font for each size
// would hold a copy of the face's tables each, and cost a file's opening each. Closed when the program ends.
struct OpenFonts {
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;  // pixels, the size the font is set to now
        bool tried = false;
    };
    bool initialised = TTF_Init() == 0;
    bool warned = false;
    std::array<Face, 4> faces;  // by style: plain, italic, bold, bold italic
    ~OpenFonts() {
        for (Face& face : faces)
            if (face.font) TTF_CloseFont(face.font);
        if (initialised) TTF_Quit();
    }
};

OpenFonts& Library() {
    static OpenFonts library;
    return library;
}

int PixelSize(const TextStyle& style) {
    return std::clamp(static_cast<int>(std::lround(style.pixelSize)), 4, 512);
}

}  // namespace

TTF_Font* FontFor(const TextStyle& style) {
    OpenFonts& library = Library();
    if (!library.initialised) return nullptr;
    const int size = PixelSize(style);
    OpenFonts::Face& face = library.faces[(style.bold ? 2 : 0) + (style.italic ? 1 : 0)];
    if (!face.tried) {
        face.tried = true;
        if (auto file = FindFace(style.bold, style.italic)) {
            face.font = TTF_OpenFont(file->path.c_str(), size);
            face.size = size;
            if (face.font) TTF_SetFontStyle(face.font, file->syntheticStyle);
        }
    }
    if (!face.font) {
        if (!library.warned)
            LogWarning(
                "RENDER: no DejaVu Sans font found (install fonts-dejavu-core or set PLUMMET_FONT_DIR); "
                "text is not drawn");
        library.warned = true;
        return nullptr;
    }
    if (face.size != size && TTF_SetFontSize(face.font, size) == 0) face.size = size;
    return face.size == size ? face.font : nullptr;
}

namespace {

std::string FileIdentity(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    const auto changed = std::filesystem::last_write_time(path, ec);
    if (ec) return path + " -\n";
    const auto ticks = static_cast<long long>(changed.time_since_epoch().count());
    return path + ' ' + std::to_string(size) + ' ' + std::to_string(ticks) + '\n';
}

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
int AddTextLibrary(dl_phdr_info* info, std::size_t, void* out) {
    const std::string path = info->dlpi_name ? info->dlpi_name : "";
    for (const char* library : {"libSDL2_ttf", "libfreetype", "libharfbuzz"})
        if (path.find(library) != std::string::npos) *static_cast<std::string*>(out) += FileIdentity(path);
    return 0;
}
#endif

}  // namespace

std::string FontsIdentity() {
    const SDL_version* ttf = TTF_Linked_Version();
    std::string id = "SDL_ttf " + std::to_string(ttf->major) + '.' + std::to_string(ttf->minor) + '.' +
                     std::to_string(ttf->patch) + '\n';
    for (const bool bold : {false, true})
        for (const bool italic : {false, true}) {
            const auto face = FindFace(bold, italic);
            id += face ? FileIdentity(face->path) + std::to_string(face->syntheticStyle) + '\n' : "-\n";
        }
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    dl_iterate_phdr(AddTextLibrary, &id);
#endif
    return id;
}

void OpenPlainAndBold() {
    for (const bool bold : {false, true}) {
        TextStyle style;
        style.bold = bold;
        static_cast<void>(FontFor(style));
    }
}

}  // namespace platform::internal

namespace platform {

Vec2 MeasureText(std::string_view text, const TextStyle& style) {
    if (text.empty()) return {};
    // Labels that shrink to fit measure their text every frame, at sizes other than the ones drawn: measured
    // once, it needs no change of the font's size, which would throw its glyphs away.
    static std::unordered_map<std::string, Vec2> measured;
    constexpr std::size_t kMeasuredKept = 4096;
    std::string key(text);
    key += '\x1f' + std::to_string(internal::PixelSize(style)) + (style.bold ? "b" : "") +
           (style.italic ? "i" : "");
    if (auto it = measured.find(key); it != measured.end()) return it->second;
    if (measured.size() >= kMeasuredKept) measured.clear();
    // A returning launch's first frame finds its sizes kept from the last one, with no font opened.
    if (const auto kept = TextCache::FindSize(key)) return measured[std::move(key)] = *kept;
    TTF_Font* font = internal::FontFor(style);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return {};
    const Vec2 size{static_cast<float>(w), static_cast<float>(h)};
    TextCache::KeepSize(key, size);
    return measured[std::move(key)] = size;
}

float FittedPixelSize(std::string_view text, const TextStyle& style, float width) {
    // Glyph widths round to whole pixels, so a line does not narrow exactly with its size: measure again.
    constexpr int kTries = 4;
    TextStyle line = style;
    line.wrap = false;
    for (int i = 0; i < kTries && !text.empty(); ++i) {
        const float measured = MeasureText(text, line).x;
        if (measured <= width) break;
        line.pixelSize *= width / measured * (i == 0 ? 1.0f : 0.99f);
    }
    return line.pixelSize;
}

}  // namespace platform
