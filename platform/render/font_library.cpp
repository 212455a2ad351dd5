#include "platform/render/font_library.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/log.h"

namespace platform::internal {
namespace {

// Where Debian, Fedora, Arch and the BSDs put DejaVu, then the user's own folder; PLUMMET_FONT_DIR comes
// first.
std::vector<std::string> FontFolders() {
    std::vector<std::string> folders;
    if (const char* own = std::getenv("PLUMMET_FONT_DIR")) folders.emplace_back(own);
    folders.insert(folders.end(), {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                   "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu-sans-fonts",
                                   "/usr/local/share/fonts/dejavu", "/usr/local/share/fonts"});
    if (const char* home = std::getenv("HOME")) folders.push_back(std::string(home) + "/.local/share/fonts");
    return folders;
}

std::optional<std::string> FindFontFile(const std::string& file) {
    for (const auto& folder : FontFolders()) {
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
    if (auto path = FindFontFile(FaceFile(bold, italic))) return Face{*path};
    auto regular = FindFontFile(FaceFile(false, false));
    if (!regular) return std::nullopt;
    return Face{*regular, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0)};
}

// The fonts opened so far, by size and style; closed when the program ends.
struct OpenFonts {
    bool initialised = TTF_Init() == 0;
    bool warned = false;
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts;
    ~OpenFonts() {
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
        if (initialised) TTF_Quit();
    }
};

}  // namespace

TTF_Font* FontFor(const TextStyle& style) {
    static OpenFonts library;
    auto& open = library.fonts;
    if (!library.initialised) return nullptr;
    const int size = std::clamp(static_cast<int>(std::lround(style.pixelSize)), 4, 512);
    const auto key = std::make_tuple(size, style.bold, style.italic);
    if (auto it = open.find(key); it != open.end()) return it->second;

    TTF_Font* font = nullptr;
    if (auto face = FindFace(style.bold, style.italic)) {
        font = TTF_OpenFont(face->path.c_str(), size);
        if (font) TTF_SetFontStyle(font, face->syntheticStyle);
    }
    if (!font && !library.warned) {
        library.warned = true;
        LogWarning(
            "RENDER: no DejaVu Sans font found (install fonts-dejavu-core or set PLUMMET_FONT_DIR); "
            "text is not drawn");
    }
    open[key] = font;
    return font;
}

}  // namespace platform::internal

namespace platform {

Vec2 MeasureText(std::string_view text, const TextStyle& style) {
    TTF_Font* font = internal::FontFor(style);
    if (!font || text.empty()) return {};
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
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
