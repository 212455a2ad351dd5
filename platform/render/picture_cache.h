// PictureCache: painted pictures kept on disk between runs, one file a picture, so that a launch reads what
// an earlier one painted instead of painting it again. A file is good only for the version it was written for
// (the build that painted it) and only whole: a file of another version, of another size, cut short or
// changed on disk is passed over as if it were not there, and the picture is painted and written afresh.
// Until Use names a folder, or when the version is empty, the cache keeps and finds nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/bitmap.h"

namespace platform {

class PictureCache {
public:
    // Keeps pictures in folder (made when the first is written), good for version; "" for either turns the
    // cache off.
    static void Use(std::string folder, std::string version);
    // Whether pictures are kept: a painted picture let go is then read back rather than painted again.
    [[nodiscard]] static bool On();
    // The picture kept under name, when a good file of this version and of width × height pixels is there.
    [[nodiscard]] static std::optional<Bitmap> Load(std::string_view name, int width, int height);
    // Keeps the picture under name (letters, digits, '_' and '-' only; any other name is not kept). A failure
    // to write is logged once and costs only the painting next time.
    static void Store(std::string_view name, const Bitmap& picture);
};

}  // namespace platform
