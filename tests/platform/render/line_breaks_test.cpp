#include "platform/render/line_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each line fits the width unless it is one word wider than it, no line could take the next one's first
// word, and the lines joined by spaces give the text back with its runs of spaces made one.
TEST(LineBreaksTest, BreaksAtSpacesIntoTheFewestLinesThatFit) {
    platform::TextStyle style;
    style.pixelSize = 40;
    const float word = platform::MeasureText("licence", style).x;
    ASSERT_GT(word, 0) << "no font to measure with";
    struct Case {
        const char* text;
        float width;
        const char* joined;
    };
    for (const Case c : {Case{"", 500, ""},
                         {"licence", 500, "licence"},
                         {"licence", word / 2, "licence"},
                         {"zlib licence in the public domain", word * 2.2f, nullptr},
                         {"  two   spaces  ", 1000, "two spaces"},
                         {"one very longwordthatfitsnoline at all", word * 2, nullptr}}) {
        const std::vector<std::string> lines = platform::BreakLines(c.text, style, c.width);
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            joined += (i ? " " : "") + lines[i];
            const bool oneWord = lines[i].find(' ') == std::string::npos;
            if (!oneWord) {
                EXPECT_LE(platform::MeasureText(lines[i], style).x, c.width) << lines[i];
            }
            if (i + 1 < lines.size()) {
                const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
                EXPECT_GT(platform::MeasureText(lines[i] + " " + next, style).x, c.width) << lines[i];
            }
        }
        EXPECT_EQ(joined, c.joined ? c.joined : c.text) << c.text;
        EXPECT_EQ(lines.empty(), std::string(c.text).empty()) << c.text;
    }
}

}  // namespace
