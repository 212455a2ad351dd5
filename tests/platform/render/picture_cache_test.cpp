/*
 * Checks that a picture stored on disk comes back exactly in a later run, and that a spoiled or
 * outdated file reads as absent rather than as a wrong picture. Tests point the cache at a folder
 * and a build version with Use, store pictures by name, sometimes spoil the file or block its
 * place behind the cache's back, and then look at what Load returns, what is logged or what is
 * left on disk. Use sets state that outlives a test, so calling it again stands for a new run, and
 * the fixture sets it anew around every test.
 */
#include "platform/render/picture_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace platform::test {
namespace {

// A small picture whose every byte differs from its neighbours', so that a changed or misplaced byte shows.
Bitmap Picture(int width = 5, int height = 3) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Four consecutive values per pixel: in a 5 × 3 picture the last pixel, (4, 2), gets 4
            // * 14 = 56 and so holds 56 to 59. Beyond 64 pixels the values wrap and repeat.
            const auto i = static_cast<std::uint8_t>(4 * (y * width + x));
            b.Set(x, y,
                  {i, static_cast<std::uint8_t>(i + 1), static_cast<std::uint8_t>(i + 2),
                   static_cast<std::uint8_t>(i + 3)});
        }
    return b;
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
    // The sizes are compared first, so the loops, bounded by a's size, also stay inside b.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y)) return false;
    return true;
}

// The members are public because the cases' lambdas reach them through a PictureCacheTest
// reference; from the class TEST_F derives, protected members could not be reached that way.
class PictureCacheTest : public ::testing::Test {
public:
    void SetUp() override { PictureCache::Use(folder(), "build-1"); }
    void TearDown() override { PictureCache::Use("", ""); }

    [[nodiscard]] std::string folder() const { return dir.File("pictures"); }
    [[nodiscard]] std::string file() const { return folder() + "/ui_button.pixels"; }
    [[nodiscard]] std::string Bytes() const { return testing_support::ReadBytes(file()); }
    void Write(const std::string& bytes) const { testing_support::WriteBytes(file(), bytes); }

    testing_support::TempDir dir;
};

TEST_F(PictureCacheTest, KeepsAPictureForTheNextRunExactly) {
    EXPECT_FALSE(PictureCache::Load("ui_button", 5, 3)) << "nothing kept yet";
    PictureCache::Store("ui_button", Picture());
    // A later run of the same build.
    PictureCache::Use(folder(), "build-1");
    const auto kept = PictureCache::Load("ui_button", 5, 3);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(SamePixels(*kept, Picture()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 1) << "no temporary left";
}

// A run killed mid-write leaves its temporary; the next run's store of that picture clears it.
TEST_F(PictureCacheTest, ATemporaryADeadRunLeftIsClearedByTheNextStore) {
    std::filesystem::create_directories(folder());
    std::ofstream(folder() + "/.ui_button.pixels.tmp-4194304") << "half a picture";
    PictureCache::Store("ui_button", Picture());
    ASSERT_TRUE(PictureCache::Load("ui_button", 5, 3));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 1) << "only the picture";
}

// Whatever is wrong with the file, it is passed over as if it were not there, and the next store makes it
// good again.
TEST_F(PictureCacheTest, ABadOrStaleFileIsPassedOverAndWrittenAfresh) {
    const std::string header = "PLMPIC01";
    // width and height are the size asked of Load, by default the 5 × 3 that was stored. The case
    // that asks for 5 × 4 leaves the file alone, so the size alone must rule it out.
    const struct {
        const char* what;
        std::function<void(PictureCacheTest&)> spoil;
        int width = 5;
        int height = 3;
    } cases[] = {
        {"painted by another build", [](PictureCacheTest& t) { PictureCache::Use(t.folder(), "build-2"); }},
        {"asked for at another size", [](PictureCacheTest&) {}, 5, 4},
        {"cut short", [](PictureCacheTest& t) { t.Write(t.Bytes().substr(0, t.Bytes().size() - 1)); }},
        {"cut in its header", [](PictureCacheTest& t) { t.Write(t.Bytes().substr(0, 12)); }},
        {"longer", [](PictureCacheTest& t) { t.Write(t.Bytes() + "x"); }},
        {"empty", [](PictureCacheTest& t) { t.Write(""); }},
        {"a pixel changed on disk",
         [](PictureCacheTest& t) {
             std::string b = t.Bytes();
             // One bit flips and the length stays the same, so a size check cannot catch this; the
             // contents have to be checked.
             b[b.size() - 7] ^= 1;
             t.Write(b);
         }},
        {"not one of ours",
         [](PictureCacheTest& t) {
             std::string b = t.Bytes();
             b[0] = 'X';
             t.Write(b);
         }},
        {"a version length past the end",
         [header](PictureCacheTest& t) { t.Write(header + std::string("\xff\xff\xff\x7f", 4) + "build-1"); }},
        {"a folder in its place",
         [](PictureCacheTest& t) {
             std::filesystem::remove(t.file());
             std::filesystem::create_directory(t.file());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves the cache on build-2, and cases leave their files behind, so both
        // are put back before a good picture is stored.
        PictureCache::Use(folder(), "build-1");
        std::filesystem::remove_all(folder());
        PictureCache::Store("ui_button", Picture());
        c.spoil(*this);
        EXPECT_FALSE(PictureCache::Load("ui_button", c.width, c.height));
        if (std::filesystem::is_directory(file())) continue;  // in the way: the picture is painted each run
        // Stored under whatever the case left in force: after the first case that is still
        // build-2, and the new file must replace the one from build-1.
        PictureCache::Store("ui_button", Picture(c.width, c.height));
        const auto kept = PictureCache::Load("ui_button", c.width, c.height);
        ASSERT_TRUE(kept);
        EXPECT_TRUE(SamePixels(*kept, Picture(c.width, c.height)));
    }
}

// A picture that cannot be kept is painted at every launch; the log says which file and why, once a run.
TEST_F(PictureCacheTest, APictureThatCannotBeKeptIsNamedWithTheReasonOnce) {
    const struct {
        const char* what;
        std::function<void(PictureCacheTest&)> block;
        std::string named, why;
    } cases[] = {
        {"a folder in the picture's place",
         [](PictureCacheTest& t) { std::filesystem::create_directories(t.file()); }, "/ui_button.pixels",
         "a folder is in its place"},
        {"a file in the folder's place", [](PictureCacheTest& t) { std::ofstream(t.folder()) << "x"; },
         "/ui_button.pixels", "pictures is no folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder());
        PictureCache::Use(folder(), "build-1");
        c.block(*this);
        std::vector<std::string> warnings;
        // The sink holds a reference to warnings and is removed before the assertion, which leaves
        // the function when it fails.
        const int sink = AddLogSink([&](LogLevel level, const std::string& line) {
            if (level == LogLevel::Warning) warnings.push_back(line);
        });
        PictureCache::Store("ui_button", Picture());
        // In the first case only ui_button is blocked; in the second both stores fail, and the
        // single warning has to name the first one.
        PictureCache::Store("ui_card", Picture());
        RemoveLogSink(sink);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(folder() + c.named), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.why), std::string::npos) << warnings[0];
    }
}

TEST_F(PictureCacheTest, KeepsNothingWhenOffOrForANameThatIsNoFileName) {
    for (const char* name : {"", "../ui_button", "a/b", "ui button", "."}) {
        SCOPED_TRACE(name);
        PictureCache::Store(name, Picture());
        EXPECT_FALSE(PictureCache::Load(name, 5, 3));
    }
    EXPECT_FALSE(std::filesystem::exists(folder()));
    // "../ui_button" would have landed here, beside the folder, so looking at the folder alone
    // would miss it.
    EXPECT_FALSE(std::filesystem::exists(dir.File("ui_button.pixels")));

    // The name is a good one this time, so only the settings can be what stops Store and Load.
    for (const auto& [where, version] : {std::pair{std::string(), "build-1"}, {folder(), ""}}) {
        PictureCache::Use(where, version);
        PictureCache::Store("ui_button", Picture());
        EXPECT_FALSE(PictureCache::Load("ui_button", 5, 3));
    }
    EXPECT_FALSE(std::filesystem::exists(folder()));
}

}  // namespace
}  // namespace platform::test
