// TextCache: the texts a launch's first frame shows — their pictures and the sizes measured for layout — kept
// on disk for the next launch, so that a returning launch draws its first frame without opening a font. When
// the first frame ends, what it used is written if that differs from what was kept. The file is good only
// for the version it was written for (the build, the font files and the libraries that set text) and only
// whole: one of another version, cut short or changed on disk is passed over as if it were not there, and
// the texts are set afresh and written again. After the first frame the cache finds and keeps nothing and
// lets its memory go: later texts are set by the fonts. Until Use names a folder, or when the version is
// empty, it finds and keeps nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace platform {

class TextCache {
public:
    // A text's picture: width × height pixels in SDL's ARGB8888, rows top to bottom, pitch bytes apart; the
    // part at (left, top) of a whole picture of wholeWidth × wholeHeight, clear elsewhere.
    struct Picture {
        int width = 0;
        int height = 0;
        int pitch = 0;
        const void* argb = nullptr;
        int left = 0;
        int top = 0;
        int wholeWidth = 0;
        int wholeHeight = 0;
    };

    // Keeps the texts in folder, good for version (and the fonts it finds); "" for either turns it off. A
    // fresh start: whatever an earlier Use found or kept is dropped.
    static void Use(std::string folder, std::string version);
    // The size kept for a measured text, during the first frame.
    [[nodiscard]] static std::optional<Vec2> FindSize(const std::string& key);
    static void KeepSize(const std::string& key, Vec2 size);
    // The picture kept for a text, during the first frame; its pixels stay valid until the frame ends.
    [[nodiscard]] static std::optional<Picture> FindPicture(const std::string& key);
    static void KeepPicture(const std::string& key, const Picture& picture);
    // The first frame is over: writes what it used, when that differs from the file, and lets all go.
    static void Seal();
};

}  // namespace platform
