// The one way the game reads JSON that comes from outside (level files, prefs, settings, scripts, remote
// settings). Nesting is refused past kMaxJsonDepth before any value is built: a value nested thousands deep
// parses, but copying, printing or freeing it recurses once a level and overflows the stack. Errors are
// whole sentences that start with the source's name and say what is wrong and where; they quote at most a
// short prefix of the text, never a whole value.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/quote.h"

namespace platform {

// Deeper than any file of the game needs (a level file is 1 deep, a script 4).
inline constexpr int kMaxJsonDepth = 64;

template <class Json = nlohmann::json>
struct JsonDocument {
    std::optional<Json> value;  // absent when the text was refused
    std::string error;          // empty when value is there
    bool missing = false;       // ReadJsonFile: nothing is at the path
    bool outOfBounds = false;   // refused for a bound, not its syntax: nested too deep or a number too large
};

namespace internal {
// nlohmann-json's error id of a number that does not fit its type.
inline constexpr int kNumberOverflow = 406;
// The refusal of text whose arrays and objects nest deeper than maxDepth, or empty.
std::string DepthError(std::string_view text, const std::string& source, int maxDepth);
// The refusal of text that did not parse: empty, a syntax error at byte (1-based) or a number too large.
std::string ParseErrorMessage(std::string_view text, const std::string& source, int errorId,
                              std::size_t byte);
}  // namespace internal

// Parses text that came from source (a file name, for the messages). Json may be any nlohmann::basic_json.
template <class Json = nlohmann::json>
JsonDocument<Json> ParseJsonText(std::string_view text, const std::string& source) {
    JsonDocument<Json> out;
    out.error = internal::DepthError(text, source, kMaxJsonDepth);
    out.outOfBounds = !out.error.empty();
    if (out.outOfBounds) return out;
    try {
        out.value = Json::parse(text);
    } catch (const typename Json::parse_error& e) {
        out.error = internal::ParseErrorMessage(text, source, e.id, e.byte);
        out.outOfBounds = e.id == internal::kNumberOverflow;
    } catch (const typename Json::exception& e) {
        out.error = internal::ParseErrorMessage(text, source, e.id, 0);
        out.outOfBounds = e.id == internal::kNumberOverflow;
    }
    return out;
}

// Reads the file at path (at most maxBytes, see ReadFile) and parses it; the error says when the file is
// missing (missing is then set too), no regular file, too large or unreadable.
JsonDocument<> ReadJsonFile(const std::string& path, std::size_t maxBytes);

}  // namespace platform
