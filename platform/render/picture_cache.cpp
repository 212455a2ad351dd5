#include "platform/render/picture_cache.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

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

bool SafeName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

std::string PathOf(std::string_view name) {
    return ThePlace().folder + "/" + std::string(name) + ".pixels";
}

// FNV-1a over 64-bit words: a changed byte anywhere changes it, at a fraction of the cost of painting.
std::uint64_t Checksum(const Bitmap& b) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(b.Data());
    const std::size_t size = static_cast<std::size_t>(b.Width()) * static_cast<std::size_t>(b.Height()) * 4;
    std::uint64_t h = 0xcbf29ce484222325ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0x100000001b3ull;
    }
    for (; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
    return h;
}

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint64_t checksum = 0;
};

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

template <typename T>
bool ReadValue(std::FILE* f, T& value) {
    return std::fread(&value, sizeof value, 1, f) == 1;
}

// Written beside and renamed over: a reader meets the old file or the new one, never half of one. No disk
// sync: a file lost to a crash is only painted again. The cache is on only under the folder's lock, so a
// temporary already there is a dead run's. Returns why the picture is not kept, or "".
std::string Write(const std::string& path, const Bitmap& picture) {
    const Place& place = ThePlace();
    std::error_code ec;
    std::filesystem::create_directories(place.folder, ec);
    std::error_code other;
    if (ec)
        return std::filesystem::exists(place.folder, other) ? place.folder + " is no folder" : ec.message();
    RemoveStaleTemporaries(path);
    const std::string temporary = TemporaryOfThisProcess(path);
    const auto versionLength = static_cast<std::uint32_t>(place.version.size());
    const Header header{static_cast<std::uint32_t>(picture.Width()),
                        static_cast<std::uint32_t>(picture.Height()), Checksum(picture)};
    const std::size_t pixels =
        static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
    File f(std::fopen(temporary.c_str(), "wb"), std::fclose);
    if (!f) return std::strerror(errno);
    bool ok = std::fwrite(kMagic, sizeof kMagic, 1, f.get()) == 1 &&
              std::fwrite(&versionLength, sizeof versionLength, 1, f.get()) == 1 &&
              std::fwrite(place.version.data(), 1, versionLength, f.get()) == versionLength &&
              std::fwrite(&header.width, sizeof header.width, 1, f.get()) == 1 &&
              std::fwrite(&header.height, sizeof header.height, 1, f.get()) == 1 &&
              std::fwrite(&header.checksum, sizeof header.checksum, 1, f.get()) == 1 &&
              std::fwrite(picture.Data(), sizeof(Rgba8), pixels, f.get()) == pixels;
    ok = std::fclose(f.release()) == 0 && ok;
    std::string why = ok ? "" : std::strerror(errno);
    if (ok) std::filesystem::rename(temporary, path, ec);
    if (ec) why = std::filesystem::is_directory(path, other) ? "a folder is in its place" : ec.message();
    if (!why.empty()) std::filesystem::remove(temporary, ec);
    return why;
}

}  // namespace

void PictureCache::Use(std::string folder, std::string version) {
    Place& place = ThePlace();
    place.folder = version.empty() ? "" : std::move(folder);
    place.version = place.folder.empty() ? "" : std::move(version);
    place.warned = false;
}

std::optional<Bitmap> PictureCache::Load(std::string_view name, int width, int height) {
    const Place& place = ThePlace();
    if (place.folder.empty() || !SafeName(name) || width <= 0 || height <= 0) return std::nullopt;
    const std::string path = PathOf(name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    File f(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!f) return std::nullopt;
    char magic[sizeof kMagic];
    std::uint32_t versionLength = 0;
    if (std::fread(magic, sizeof magic, 1, f.get()) != 1 || std::memcmp(magic, kMagic, sizeof kMagic) != 0 ||
        !ReadValue(f.get(), versionLength) || versionLength != place.version.size())
        return std::nullopt;
    std::string version(versionLength, '\0');
    Header header;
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
    const std::string path = PathOf(name);
    const std::string why = Write(path, picture);
    if (why.empty() || place.warned) return;
    LogWarning("RENDER: cannot keep the painted picture " + path + " (" + why +
               "); it is painted again at every launch");
    place.warned = true;
}

}  // namespace platform
