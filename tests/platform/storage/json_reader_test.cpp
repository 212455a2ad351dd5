/*
 * Checks how JSON text and files are refused or read, and how file text is quoted in messages.
 * Expected messages are fragments looked up inside the error, which pins the cause and position
 * without fixing the whole wording. The quoting tests cover both the cut to a byte limit and the
 * escaping of control and non-UTF-8 bytes.
 */
#include "platform/storage/json_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/storage/files.h"
#include "support/temp_dir.h"

namespace {

using platform::ParseJsonText;

// A number type narrower than double, as level files use.
using FloatJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

TEST(JsonReaderTest, RefusalsSayWhatIsWrongAndWhere) {
    struct Case {
        std::string text;
        const char* message;
    };
    // The 65th bracket is the first past the limit, hence column 65 however many follow. The
    // object case reaches 66 levels, one object and 65 arrays, and its brackets balance, so only
    // its depth can refuse it.
    const std::string deep(100000, '[');
    for (const Case& c :
         {Case{deep, "f.json is nested deeper than 64 levels (at line 1, column 65)"},
          {"{\"a\": " + std::string(65, '[') + std::string(65, ']') + "}", "nested deeper"},
          {"", "f.json is empty"},
          {" \n ", "f.json is empty"},
          {"{\"a\": 1,\n \"b\": }", "f.json is not valid JSON: syntax error at line 2, column"},
          {"[1e400]", "a number too large"}}) {
        const auto doc = ParseJsonText(c.text, "f.json");
        EXPECT_FALSE(doc.value) << c.message;
        EXPECT_NE(doc.error.find(c.message), std::string::npos) << doc.error;
        EXPECT_LT(doc.error.size(), 200u) << "a message quotes only a short prefix";
    }
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the range check must
    // follow the number type of the chosen JSON class.
    EXPECT_NE(ParseJsonText<FloatJson>("[1e39]", "f").error.find("number too large"), std::string::npos);
}

TEST(JsonReaderTest, BracketsInsideStringsAndSaneNestingAreRead) {
    // The outer array and 63 inner ones make exactly the 64 levels allowed. The string's 1000
    // brackets, escaped quote and brace add no depth and give its 1002 characters.
    const std::string text =
        "[\"" + std::string(1000, '[') + "\\\"{\", " + std::string(63, '[') + std::string(63, ']') + "]";
    const auto doc = ParseJsonText(text, "f");
    ASSERT_TRUE(doc.value) << doc.error;
    EXPECT_EQ((*doc.value)[0].get<std::string>().size(), 1002u);
}

TEST(JsonReaderTest, FilesThatCannotBeReadAreToldApart) {
    testing_support::TempDir dir;
    const auto missing = platform::ReadJsonFile(dir.File("none.json"), platform::kMaxSettingsBytes);
    EXPECT_TRUE(missing.missing);
    EXPECT_NE(missing.error.find("does not exist"), std::string::npos);
    std::filesystem::create_directory(dir.File("folder.json"));
    const auto folder = platform::ReadJsonFile(dir.File("folder.json"), platform::kMaxSettingsBytes);
    EXPECT_FALSE(folder.missing);
    EXPECT_EQ(folder.error, dir.File("folder.json") + " is a folder");
}

TEST(QuotePrefixTest, CutsLongTextNeverInsideACharacter) {
    EXPECT_EQ(platform::QuotePrefix("short", 40), "short");
    EXPECT_EQ(platform::QuotePrefix("abcdef", 3), "abc...");
    // The limit counts bytes, and 3 would split the two-byte character, so the cut falls back to
    // 2.
    EXPECT_EQ(platform::QuotePrefix("ab\xC3\xA9z", 3), "ab...");
}

// A damaged file's text goes into messages on the terminal: nothing in it may reach the terminal as a
// command.
TEST(QuotePrefixTest, ShowsControlsAndStrayBytesEscaped) {
    const struct {
        std::string_view text, shown;
    } cases[] = {
        {"caf\xC3\xA9 \xE2\x98\x85", "caf\xC3\xA9 \xE2\x98\x85"},  // UTF-8 stays as it is
        {"\x1B[2Jgone", "\\x1B[2Jgone"},                           // an escape sequence
        {"a\nb\tc\x7F", "a\\x0Ab\\x09c\\x7F"},                     // a message stays on one line
        {"\xC2\x9B"
         "31m",
         "\\xC2\\x9B31m"},             // the C1 escape, in UTF-8
        {"\xFF\xC3(", "\\xFF\\xC3("},  // bytes that are not UTF-8
        {std::string_view("nul\0", 4), "nul\\x00"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::QuotePrefix(c.text), c.shown) << c.shown;
}

}  // namespace
