/*
 * Tries the file functions on real things on disk, such as links, folders, a fifo and devices,
 * each in a temporary folder where one is needed. Reads must tell a missing file from a refused
 * one and name the path in the error; writes must keep links intact and report failure.
 */
#include "platform/storage/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// What lies at the path decides what a read of at most 8 bytes gives, and a read never waits.
TEST(ReadFileTest, ReadsOnlyRegularFilesWithinTheCap) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* text;   // nullptr: refused
        const char* error;  // after the path
        bool missing;
    };
    const auto write = [](const char* text) {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before it is read. The captured pointer stays valid because it points to a
        // string literal.
        return [text](const std::string& path) { std::ofstream(path) << text; };
    };
    // Eight bytes pass and nine are refused. Opening a fifo for reading normally blocks until a
    // writer comes, and /dev/zero has no end, so both must be turned away by their type.
    const Case cases[] = {
        {"short", write("{}"), "{}", "", false},
        {"at the cap", write("12345678"), "12345678", "", false},
        {"over the cap", write("123456789"), nullptr, " is larger than 8 bytes", false},
        {"missing", [](const std::string&) {}, nullptr, " does not exist", true},
        {"broken link", [](const std::string& p) { std::filesystem::create_symlink("nowhere", p); }, nullptr,
         " is a link to nothing", true},
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, nullptr,
         " is a folder", false},
        {"fifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, nullptr, " is not a regular file",
         false},
        {"endless device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         nullptr, " is not a regular file", false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.File("file.json");
        c.make(path);
        const platform::FileText got = platform::ReadFile(path, 8);
        // A refused read has no text, and the placeholder lets it be compared like the others.
        EXPECT_EQ(got.text.value_or("(refused)"), c.text ? c.text : "(refused)") << c.name;
        EXPECT_EQ(got.error, c.text ? "" : path + c.error) << c.name;
        EXPECT_EQ(got.missing, c.missing) << c.name;
    }
}

// A file reached through a link is replaced at the link's end; the link stays a link.
TEST(WriteFileAtomicallyTest, WritesThroughALinkToItsTarget) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("saves"));
    // The link's target is relative to the link's own folder and does not exist yet, so the write
    // has to create it.
    std::filesystem::create_symlink("saves/real.json", dir.File("prefs.json"));
    ASSERT_TRUE(platform::WriteFileAtomically(dir.File("prefs.json"), "{\"a\": 1}"));
    // A rename onto the link's own path would have put a plain file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("prefs.json")));
    EXPECT_EQ(platform::ReadTextFile(dir.File("saves/real.json"), 64), "{\"a\": 1}");
}

TEST(WriteFileInPlaceTest, AFileThatTakesNothingIsAFailure) {
    // On Linux every write to this device fails for lack of space. Buffered output may show that
    // only when flushed, so the result must take the flush into account.
    EXPECT_FALSE(platform::WriteFileInPlace("/dev/full", "picture"));
}

}  // namespace
