/*
 * Writes painted pictures to disk and reads them back, each file tied to a version string and a
 * pixel size. Use sets the folder and version in one process-wide Place, which the other methods
 * consult, so it has to run before Load or Store can do anything. Store writes the fields in a
 * fixed order and Load reads them in that same order, giving up at the first mismatch. A miss is
 * an empty optional with no reason given, so the caller simply paints.
 */
#include "platform/render/picture_cache.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/core/checksum.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

// A file: the magic, the version's length and bytes, width, height, the pixels' checksum, then the pixels.
constexpr char kMagic[8] = {'P', 'L', 'M', 'P', 'I', 'C', '0', '1'};

struct Place {
    std::string folder;
    std::string version;
    bool warned = false;
};

Place& ThePlace() {
    static Place place;
    return place;
}

// Dots and slashes are refused, so a name such as "../a" cannot lead out of the folder.
bool SafeName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

std::string PathOf(std::string_view name) {
    return ThePlace().folder + "/" + std::string(name) + ".pixels";
}

// Four bytes a pixel; the sides are widened before multiplying so that the product is not worked
// out in int.
std::uint64_t Checksum(const Bitmap& b) {
    return Checksum64(b.Data(),
                      static_cast<std::size_t>(b.Width()) * static_cast<std::size_t>(b.Height()) * 4);
}

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint64_t checksum = 0;
};

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Takes the value's bytes in the machine's own order, as Store wrote them; a short read gives
// false.
template <typename T>
bool ReadValue(std::FILE* f, T& value) {
    return std::fread(&value, sizeof value, 1, f) == 1;
}

}  // namespace

void PictureCache::Use(std::string folder, std::string version) {
    Place& place = ThePlace();
    // Either argument empty leaves both fields empty, so testing the folder alone tells whether
    // the cache is on.
    place.folder = version.empty() ? "" : std::move(folder);
    place.version = place.folder.empty() ? "" : std::move(version);
    place.warned = false;
}

bool PictureCache::On() {
    return !ThePlace().folder.empty();
}

std::optional<Bitmap> PictureCache::Load(std::string_view name, int width, int height) {
    const Place& place = ThePlace();
    if (place.folder.empty() || !SafeName(name) || width <= 0 || height <= 0) return std::nullopt;
    const std::string path = PathOf(name);
    std::error_code ec;
    // With the error code passed, a failed lookup counts as a miss instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    File f(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!f) return std::nullopt;
    char magic[sizeof kMagic];
    std::uint32_t versionLength = 0;
    // The length is matched before the string below is sized by it, so a damaged file cannot ask
    // for a huge allocation.
    if (std::fread(magic, sizeof magic, 1, f.get()) != 1 || std::memcmp(magic, kMagic, sizeof kMagic) != 0 ||
        !ReadValue(f.get(), versionLength) || versionLength != place.version.size())
        return std::nullopt;
    std::string version(versionLength, '\0');
    Header header;
    // The size must match the one asked for before the bitmap is made; the checksum covers the
    // pixels only.
    if (std::fread(version.data(), 1, versionLength, f.get()) != versionLength || version != place.version ||
        !ReadValue(f.get(), header.width) || !ReadValue(f.get(), header.height) ||
        !ReadValue(f.get(), header.checksum) || header.width != static_cast<std::uint32_t>(width) ||
        header.height != static_cast<std::uint32_t>(height))
        return std::nullopt;
    Bitmap picture(width, height);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Exactly the pixels, nothing after them.
    if (std::fread(picture.Data(), sizeof(Rgba8), pixels, f.get()) != pixels || std::fgetc(f.get()) != EOF ||
        Checksum(picture) != header.checksum)
        return std::nullopt;
    return picture;
}

void PictureCache::Store(std::string_view name, const Bitmap& picture) {
    Place& place = ThePlace();
    if (place.folder.empty() || !SafeName(name) || picture.Empty()) return;
    // No disk sync: a file lost to a crash is only painted again. The cache is on only under the folder's
    // lock.
    const auto versionLength = static_cast<std::uint32_t>(place.version.size());
    const Header header{static_cast<std::uint32_t>(picture.Width()),
                        static_cast<std::uint32_t>(picture.Height()), Checksum(picture)};
    const std::size_t pixels =
        static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
    // The view borrows the value's memory, so what is passed must outlive the write, as the locals
    // here do.
    const auto bytes = [](const auto& value) {
        return std::string_view(reinterpret_cast<const char*>(&value), sizeof value);
    };
    const std::string path = PathOf(name);
    // With version "1.2", 8 + 4 + 3 + 4 + 4 + 8 = 31 bytes come before the pixels; a 2 × 2 picture
    // adds 16.
    const std::string why = WriteCacheFile(
        path, {std::string_view(kMagic, sizeof kMagic), bytes(versionLength), place.version,
               bytes(header.width), bytes(header.height), bytes(header.checksum),
               std::string_view(reinterpret_cast<const char*>(picture.Data()), pixels * sizeof(Rgba8))});
    // An empty string means success. After one warning, later failures stay silent until Use
    // resets the flag.
    if (why.empty() || place.warned) return;
    LogWarning("RENDER: cannot keep the painted picture " + path + " (" + why +
               "); it is painted again at every launch");
    place.warned = true;
}

}  // namespace platform
