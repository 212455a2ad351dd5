#include "platform/render/text_cache.h"

#include <cstring>
#include <deque>
#include <map>
#include <utility>

#include "platform/core/backlog.h"
#include "platform/core/checksum.h"
#include "platform/core/log.h"
#include "platform/render/font_library.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

// The file: the magic, the version's length and bytes, the number of entries, the entries' checksum, then
// the entries. An entry: its kind, the key's length and bytes, width, height, and for a picture where it
// stands in its whole (left, top, the whole's width and height) and its pixels.
constexpr char kMagic[8] = {'P', 'L', 'M', 'T', 'X', 'T', '0', '2'};
constexpr const char* kFileName = "/texts.cache";
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
constexpr std::uint32_t kMaxSide = 1 << 14;
enum class Kind : std::uint8_t { Size = 0, Picture = 1 };

struct Entry {
    std::string_view bytes;  // the whole entry as it stands in the file
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t place[4] = {};   // a picture's left, top, whole width and whole height
    const char* pixels = nullptr;  // a picture's, in the file's bytes
};

// Reads values off the front of the file's bytes; once anything is missing, every read fails.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    std::optional<std::string_view> Take(std::size_t count) {
        if (!ok_ || rest_.size() < count) {
            ok_ = false;
            return std::nullopt;
        }
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }
    template <typename T>
    std::optional<T> Value() {
        const auto bytes = Take(sizeof(T));
        if (!bytes) return std::nullopt;
        T value;
        std::memcpy(&value, bytes->data(), sizeof(T));
        return value;
    }
    [[nodiscard]] std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
    bool ok_ = true;
};

template <typename T>
void Put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// An entry's bytes; a picture's rows are `pitch` bytes apart in pixels.
std::string EntryBytes(Kind kind, const std::string& key, std::uint32_t width, std::uint32_t height,
                       const std::uint32_t (&place)[4], const void* pixels, std::size_t pitch) {
    std::string out;
    Put(out, kind);
    Put(out, static_cast<std::uint32_t>(key.size()));
    out += key;
    Put(out, width);
    Put(out, height);
    if (kind == Kind::Picture)
        for (const std::uint32_t value : place) Put(out, value);
    if (kind == Kind::Picture)
        for (std::uint32_t y = 0; y < height; ++y)
            out.append(static_cast<const char*>(pixels) + y * pitch, width * 4);
    return out;
}

// The entries of a whole, good file of this version, by kind and key; none for any other.
std::map<std::string, Entry, std::less<>> Parse(std::string_view file, std::string_view version) {
    Reader in(file);
    const auto magic = in.Take(sizeof kMagic);
    const auto versionLength = in.Value<std::uint32_t>();
    if (!magic || std::memcmp(magic->data(), kMagic, sizeof kMagic) != 0 || versionLength != version.size() ||
        in.Take(version.size()) != version)
        return {};
    const auto count = in.Value<std::uint32_t>();
    const auto checksum = in.Value<std::uint64_t>();
    if (!checksum || Checksum64(in.Rest().data(), in.Rest().size()) != *checksum) return {};
    std::map<std::string, Entry, std::less<>> entries;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const char* start = in.Rest().data();
        const auto kind = in.Value<Kind>();
        const auto keyLength = in.Value<std::uint32_t>();
        const auto key = in.Take(keyLength.value_or(0));
        const auto width = in.Value<std::uint32_t>();
        const auto height = in.Value<std::uint32_t>();
        if (!height || (*kind != Kind::Size && *kind != Kind::Picture) || *width > kMaxSide ||
            *height > kMaxSide)
            return {};
        Entry entry{{}, *width, *height, {}, nullptr};
        if (*kind == Kind::Picture) {
            for (std::uint32_t& value : entry.place) value = in.Value<std::uint32_t>().value_or(kMaxSide + 1);
            const auto [left, top, wholeWidth, wholeHeight] = entry.place;
            if (wholeWidth > kMaxSide || wholeHeight > kMaxSide || *width > wholeWidth ||
                *height > wholeHeight || left > wholeWidth - *width || top > wholeHeight - *height)
                return {};
            const auto pixels = in.Take(std::size_t{*width} * *height * 4);
            if (!pixels) return {};
            entry.pixels = pixels->data();
        }
        entry.bytes = {start, static_cast<std::size_t>(in.Rest().data() - start)};
        entries[static_cast<char>(*kind) + std::string(*key)] = entry;
    }
    if (!in.Rest().empty()) return {};
    return entries;
}

struct State {
    std::string folder;
    std::string version;
    bool sealed = false;
    bool loaded = false;
    std::string file;                                 // the file's bytes, which the entries point into
    std::map<std::string, Entry, std::less<>> found;  // the file's entries
    std::deque<std::string> made;                     // the bytes of entries the file does not hold
    // What the first frame used, as the bytes of its entries, in the file or among those made.
    std::map<std::string, std::string_view, std::less<>> used;
    bool changed = false;  // used something the file does not hold

    [[nodiscard]] bool On() const { return !folder.empty() && !sealed; }
    [[nodiscard]] std::string Path() const { return folder + kFileName; }

    // The file, read when first asked: a launch that sets no text never reads it.
    void Load() {
        if (loaded) return;
        loaded = true;
        const FileText read = ReadFile(Path(), kMaxFileBytes);
        if (!read.text) return;
        file = std::move(*read.text);
        found = Parse(file, version + '\n' + internal::FontsIdentity());
    }

    const Entry* Find(Kind kind, const std::string& key) {
        if (!On()) return nullptr;
        Load();
        const std::string k = static_cast<char>(kind) + key;
        const auto it = found.find(k);
        if (it == found.end()) return nullptr;
        used.try_emplace(k, it->second.bytes);
        return &it->second;
    }

    void Keep(Kind kind, const std::string& key, std::uint32_t width, std::uint32_t height,
              const std::uint32_t (&place)[4], const void* pixels, std::size_t pitch) {
        if (!On() || width > kMaxSide || height > kMaxSide) return;
        const std::string k = static_cast<char>(kind) + key;
        if (used.contains(k)) return;
        used[k] = made.emplace_back(EntryBytes(kind, key, width, height, place, pixels, pitch));
        changed = true;
    }
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void TextCache::Use(std::string folder, std::string version) {
    State& s = TheState();
    s = State{};
    s.folder = version.empty() ? "" : std::move(folder);
    s.version = s.folder.empty() ? "" : std::move(version);
}

std::optional<Vec2> TextCache::FindSize(const std::string& key) {
    const Entry* e = TheState().Find(Kind::Size, key);
    if (!e) return std::nullopt;
    return Vec2{static_cast<float>(e->width), static_cast<float>(e->height)};
}

void TextCache::KeepSize(const std::string& key, Vec2 size) {
    if (size.x < 0 || size.y < 0) return;
    TheState().Keep(Kind::Size, key, static_cast<std::uint32_t>(size.x), static_cast<std::uint32_t>(size.y),
                    {}, nullptr, 0);
}

std::optional<TextCache::Picture> TextCache::FindPicture(const std::string& key) {
    const Entry* e = TheState().Find(Kind::Picture, key);
    if (!e) return std::nullopt;
    const auto [left, top, wholeWidth, wholeHeight] = e->place;
    return Picture{static_cast<int>(e->width),     static_cast<int>(e->height),
                   static_cast<int>(e->width * 4), e->pixels,
                   static_cast<int>(left),         static_cast<int>(top),
                   static_cast<int>(wholeWidth),   static_cast<int>(wholeHeight)};
}

void TextCache::KeepPicture(const std::string& key, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 || picture.pitch < picture.width * 4 || !picture.argb ||
        picture.left < 0 || picture.top < 0 || picture.left + picture.width > picture.wholeWidth ||
        picture.top + picture.height > picture.wholeHeight)
        return;
    const std::uint32_t place[4] = {
        static_cast<std::uint32_t>(picture.left), static_cast<std::uint32_t>(picture.top),
        static_cast<std::uint32_t>(picture.wholeWidth), static_cast<std::uint32_t>(picture.wholeHeight)};
    TheState().Keep(Kind::Picture, key, static_cast<std::uint32_t>(picture.width),
                    static_cast<std::uint32_t>(picture.height), place, picture.argb,
                    static_cast<std::size_t>(picture.pitch));
}

void TextCache::Seal() {
    State& s = TheState();
    if (s.On() && s.changed) {
        std::string entries;
        for (const auto& [key, bytes] : s.used) entries += bytes;
        const std::string version = s.version + '\n' + internal::FontsIdentity();
        std::string out(kMagic, sizeof kMagic);
        Put(out, static_cast<std::uint32_t>(version.size()));
        out += version;
        Put(out, static_cast<std::uint32_t>(s.used.size()));
        Put(out, Checksum64(entries.data(), entries.size()));
        out += entries;
        if (const std::string why = WriteCacheFile(s.Path(), {out}); !why.empty())
            LogWarning("RENDER: cannot keep the texts in " + s.Path() + " (" + why +
                       "); they are set again at every launch");
    }
    // The fonts this launch has not opened yet are opened in the spare time, before play sets new text.
    if (!s.used.empty()) backlog::Add(internal::OpenPlainAndBold);
    const std::string folder = std::move(s.folder);
    s = State{};
    s.folder = folder;
    s.sealed = true;
}

}  // namespace platform
