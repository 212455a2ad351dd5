#include "platform/render/text_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/checksum.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace platform::test {
namespace {

// A picture of 3 × 2 pixels whose every byte differs, its rows 16 bytes apart as a surface may lay them out,
// standing at (1, 2) in a whole of 5 × 6.
struct Padded {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(32);
    Padded() {
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    }
    [[nodiscard]] TextCache::Picture Picture() const { return {3, 2, 16, bytes.data(), 1, 2, 5, 6}; }
};

// Whether a found picture holds the padded one's pixels, rows packed, where it stood.
bool SamePixels(const std::optional<TextCache::Picture>& found, const Padded& padded) {
    if (!found || found->width != 3 || found->height != 2 || found->pitch != 12 || found->left != 1 ||
        found->top != 2 || found->wholeWidth != 5 || found->wholeHeight != 6)
        return false;
    const auto* pixels = static_cast<const std::uint8_t*>(found->argb);
    return std::memcmp(pixels, padded.bytes.data(), 12) == 0 &&
           std::memcmp(pixels + 12, padded.bytes.data() + 16, 12) == 0;
}

class TextCacheTest : public ::testing::Test {
public:
    void SetUp() override { Launch(); }
    void TearDown() override { TextCache::Use("", ""); }

    void Launch(const char* version = "build-1") const { TextCache::Use(folder(), version); }
    // A launch's first frame that keeps these sizes, then ends.
    void FirstFrameKeeping(std::initializer_list<const char*> keys) const {
        Launch();
        for (const char* key : keys)
            if (!TextCache::FindSize(key)) TextCache::KeepSize(key, {1, 2});
        TextCache::Seal();
    }

    [[nodiscard]] std::string folder() const { return dir.File("pictures"); }
    [[nodiscard]] std::string file() const { return folder() + "/texts.cache"; }
    [[nodiscard]] std::string Bytes() const { return testing_support::ReadBytes(file()); }
    void Write(const std::string& bytes) const { testing_support::WriteBytes(file(), bytes); }
    // The file's inode: a write goes through a new file renamed over the old one.
    [[nodiscard]] ino_t Inode() const {
        struct stat info {};
        return ::stat(file().c_str(), &info) == 0 ? info.st_ino : 0;
    }

    testing_support::TempDir dir;
};

TEST_F(TextCacheTest, KeepsTheFirstFramesSizesAndPicturesForTheNextLaunchExactly) {
    const Padded picture;
    EXPECT_FALSE(TextCache::FindSize("Best: 0")) << "nothing kept yet";
    TextCache::KeepSize("Best: 0", {123, 45});
    TextCache::KeepPicture("PLUMMET", picture.Picture());
    TextCache::Seal();

    Launch();
    EXPECT_EQ(TextCache::FindSize("Best: 0"), (Vec2{123, 45}));
    EXPECT_TRUE(SamePixels(TextCache::FindPicture("PLUMMET"), picture));
    EXPECT_FALSE(TextCache::FindPicture("Best: 0")) << "a size is no picture";
    EXPECT_FALSE(TextCache::FindSize("PLUMMET")) << "nor a picture a size";
    const ino_t written = Inode();
    TextCache::Seal();
    EXPECT_EQ(Inode(), written) << "a launch that found all it used writes nothing";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 1) << "no temporary left";
}

TEST_F(TextCacheTest, AfterTheFirstFrameNothingIsFoundOrKept) {
    TextCache::KeepSize("0", {10, 20});
    TextCache::Seal();
    EXPECT_FALSE(TextCache::FindSize("0"));
    TextCache::KeepSize("1", {10, 20});
    TextCache::Seal();
    Launch();
    EXPECT_TRUE(TextCache::FindSize("0"));
    EXPECT_FALSE(TextCache::FindSize("1")) << "set after the first frame";
}

// The file holds one first frame's texts: those of the last launch that set any anew.
TEST_F(TextCacheTest, ALaunchThatSetsNewTextsKeepsExactlyWhatItsFirstFrameUsed) {
    FirstFrameKeeping({"Best: 0", "Level 1"});
    FirstFrameKeeping({"Best: 0", "Best: 128"});
    Launch();
    EXPECT_TRUE(TextCache::FindSize("Best: 0"));
    EXPECT_TRUE(TextCache::FindSize("Best: 128"));
    EXPECT_FALSE(TextCache::FindSize("Level 1")) << "the last first frame did not use it";
}

// Whatever is wrong with the file, it is passed over as if it were not there, and the first frame's texts
// are written afresh.
TEST_F(TextCacheTest, ABadOrStaleFileIsPassedOverAndWrittenAfresh) {
    FirstFrameKeeping({"0"});
    const std::string good = Bytes();
    struct Spoil {
        std::string what;
        std::function<void()> spoil;
        const char* version = "build-1";  // of the launch that meets the file
    };
    std::vector<Spoil> spoils = {
        {"written by another build", [] {}, "build-2"},
        {"longer", [this, good] { Write(good + "x"); }},
        {"empty", [this] { Write(""); }},
        {"a folder in its place",
         [this] {
             std::filesystem::remove(file());
             std::filesystem::create_directory(file());
         }},
    };
    // Cut at, and a byte changed at, every place but the inside of the version (the fonts' long names).
    std::uint32_t versionLength = 0;
    std::memcpy(&versionLength, good.data() + 8, 4);
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at < good.size(); ++at)
        if (at <= 12 || at >= 12 + versionLength - 1) places.push_back(at);
    for (const std::size_t length : places)
        spoils.push_back({"cut to " + std::to_string(length) + " bytes",
                          [this, good, length] { Write(good.substr(0, length)); }});
    for (const std::size_t at : places)
        spoils.push_back({"byte " + std::to_string(at) + " changed", [this, good, at] {
                              std::string b = good;
                              b[at] = static_cast<char>(b[at] ^ 0x41);
                              Write(b);
                          }});
    for (const Spoil& s : spoils) {
        SCOPED_TRACE(s.what);
        FirstFrameKeeping({"0"});
        s.spoil();
        Launch(s.version);
        EXPECT_FALSE(TextCache::FindSize("0"));
        TextCache::KeepSize("0", {1, 2});
        TextCache::Seal();
        if (std::filesystem::is_directory(file())) {
            std::filesystem::remove(file());
            continue;  // in the way: the texts are set at each launch
        }
        Launch(s.version);
        EXPECT_TRUE(TextCache::FindSize("0"));
        TextCache::Seal();
    }
}

// A file whose checksum holds but whose entry claims more than it holds, or a place outside its whole, is
// refused, not read past.
TEST_F(TextCacheTest, AnEntryClaimingMoreThanItHoldsIsRefused) {
    TextCache::KeepPicture("PLUMMET", Padded().Picture());
    TextCache::Seal();
    const std::string good = Bytes();
    std::uint32_t versionLength = 0;
    std::memcpy(&versionLength, good.data() + 8, 4);
    const std::size_t entries = 8 + 4 + versionLength + 4 + 8;
    const std::size_t height = entries + 1 + 4 + 7 + 4, left = height + 4, wholeWidth = left + 8;
    const struct {
        std::size_t at;
        std::uint32_t value;
    } claims[] = {
        {height, 3},        {height, 0x4000}, {height, 0xffffffff}, {left, 3},
        {left, 0xfffffffe}, {wholeWidth, 2},  {wholeWidth, 0x4001},
    };
    for (const auto& claim : claims) {
        SCOPED_TRACE(testing::Message() << claim.at << " " << claim.value);
        std::string b = good;
        std::memcpy(b.data() + claim.at, &claim.value, 4);
        const std::uint64_t sum = Checksum64(b.data() + entries, b.size() - entries);
        std::memcpy(b.data() + entries - 8, &sum, 8);
        Write(b);
        Launch();
        EXPECT_FALSE(TextCache::FindPicture("PLUMMET"));
    }
}

// Texts look as the fonts set them: another font file, or the same one changed, makes the file stale.
TEST_F(TextCacheTest, AChangedFontMakesTheKeptTextsStale) {
    const std::filesystem::path fonts = dir.File("fonts");
    std::filesystem::create_directories(fonts);
    std::ofstream(fonts / "DejaVuSans.ttf") << "a font";
    ::setenv("PLUMMET_FONT_DIR", fonts.c_str(), 1);
    FirstFrameKeeping({"0"});
    Launch();
    EXPECT_TRUE(TextCache::FindSize("0"));
    std::filesystem::last_write_time(
        fonts / "DejaVuSans.ttf",
        std::filesystem::last_write_time(fonts / "DejaVuSans.ttf") - std::chrono::hours(1));
    Launch();
    EXPECT_FALSE(TextCache::FindSize("0"));
    ::unsetenv("PLUMMET_FONT_DIR");
}

TEST_F(TextCacheTest, KeepsNothingWhenOff) {
    for (const auto& [where, version] : {std::pair{std::string(), "build-1"}, {folder(), ""}}) {
        TextCache::Use(where, version);
        TextCache::KeepSize("0", {1, 2});
        TextCache::Seal();
        EXPECT_FALSE(TextCache::FindSize("0"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder()));
}

}  // namespace
}  // namespace platform::test
