/*
 * Holds the checks and messages behind JSON reading. ParseJsonText runs DepthError over the raw
 * text before parsing and turns a parser exception into a sentence through ParseErrorMessage.
 * ReadJsonFile puts ReadFile in front, so a file that cannot be read never reaches the parser.
 */
#include "platform/storage/json_reader.h"

#include <algorithm>

#include "platform/storage/files.h"

namespace platform {
namespace {

std::string Where(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const auto before = text.substr(0, offset);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

namespace internal {

// The scan uses a counter, not recursion, so the text's depth cannot exhaust the stack. With
// maxDepth 64 the 65th open bracket is refused. Brackets in strings are skipped, and unbalanced
// ones are left to the parser.
std::string DepthError(std::string_view text, const std::string& source, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return source + " is nested deeper than " + std::to_string(maxDepth) + " levels (at " +
                       Where(text, i) + ")";
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return "";
}

std::string ParseErrorMessage(std::string_view text, const std::string& source, int errorId,
                              std::size_t byte) {
    if (IsBlank(text)) return source + " is empty";
    if (errorId == kNumberOverflow)
        return source + " is not valid JSON: it holds a number too large for its type";
    // The parser's byte is one past the last character it read.
    const std::size_t offset = byte > 0 ? std::min(byte - 1, text.size()) : 0;
    // The quote starts up to 10 bytes before the error to show what led to it: offset 25 quotes
    // from 15, offset 4 from 0.
    const std::size_t from = offset > 10 ? offset - 10 : 0;
    return source + " is not valid JSON: syntax error at " + Where(text, offset) + ", near \"" +
           QuotePrefix(text.substr(from), 20) + "\"";
}

}  // namespace internal

JsonDocument<> ReadJsonFile(const std::string& path, std::size_t maxBytes) {
    FileText file = ReadFile(path, maxBytes);
    // outOfBounds stays false here, even for a file over maxBytes: it speaks only of text that was
    // read and then refused.
    if (!file.text) return {std::nullopt, file.error, file.missing};
    return ParseJsonText(*file.text, path);
}

}  // namespace platform
