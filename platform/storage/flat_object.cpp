/*
 * Splits the text of one JSON object into keys and raw value texts in a single forward walk.
 * SplitFlatObject checks the braces, colons and commas, and the helpers each take a start index
 * and return the index one past what they recognised, or kNone. Keys are decoded by the JSON
 * parser, while values are only measured, so deep nesting costs no recursion. The members view the
 * caller's text, which must outlive them.
 */
#include "platform/storage/flat_object.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

std::size_t SkipSpace(std::string_view t, std::size_t i) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    return i;
}

// One past the closing quote of the string whose opening quote is at i, or kNone.
std::size_t StringEnd(std::string_view t, std::size_t i) {
    // A backslash skips the character after it, so an escaped quote does not end the string: the
    // six characters "a\"b" give 6 when i is 0. Text that stops inside the string gives kNone.
    for (++i; i < t.size(); ++i) {
        if (t[i] == '\\')
            ++i;
        else if (t[i] == '"')
            return i + 1;
    }
    return kNone;
}

// One past the bracketed value that opens at i: brackets are counted, never nested in a call.
std::size_t NestEnd(std::string_view t, std::size_t i) {
    // i must be at an opening bracket, or the first closing one would take the count below 0.
    // Strings are jumped over whole, so brackets inside them do not count. The kinds are not
    // compared: "[}" counts as closed and is left for the value's own parse to refuse.
    std::size_t depth = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (c == '"') {
            i = StringEnd(t, i);
            if (i == kNone) return kNone;
            continue;
        }
        if (c == '{' || c == '[') ++depth;
        if ((c == '}' || c == ']') && --depth == 0) return i + 1;
        ++i;
    }
    return kNone;
}

// One past the value that starts at i, or kNone.
std::size_t ValueEnd(std::string_view t, std::size_t i) {
    if (i >= t.size()) return kNone;
    if (t[i] == '"') return StringEnd(t, i);
    if (t[i] == '{' || t[i] == '[') return NestEnd(t, i);
    // A bare token runs to the next comma, closing brace or space, or to the end of the text. An
    // empty one, as in {"a":,}, is refused.
    const std::size_t end = std::min(t.find_first_of(",} \t\r\n", i), t.size());
    return end == i ? kNone : end;
}

std::optional<std::string> Key(std::string_view t, std::size_t from, std::size_t to) {
    const auto key = nlohmann::json::parse(t.substr(from, to - from), nullptr, false);
    if (!key.is_string()) return std::nullopt;
    return key.get<std::string>();
}

}  // namespace

std::optional<std::vector<FlatMember>> SplitFlatObject(std::string_view text) {
    std::vector<FlatMember> members;
    std::size_t i = SkipSpace(text, 0);
    if (i >= text.size() || text[i] != '{') return std::nullopt;
    i = SkipSpace(text, i + 1);
    if (i < text.size() && text[i] == '}')
        return SkipSpace(text, i + 1) == text.size() ? std::optional(members) : std::nullopt;
    for (;;) {
        if (i >= text.size() || text[i] != '"') return std::nullopt;
        const std::size_t keyEnd = StringEnd(text, i);
        auto key = keyEnd == kNone ? std::nullopt : Key(text, i, keyEnd);
        if (!key) return std::nullopt;
        i = SkipSpace(text, keyEnd);
        if (i >= text.size() || text[i] != ':') return std::nullopt;
        i = SkipSpace(text, i + 1);
        const std::size_t valueEnd = ValueEnd(text, i);
        if (valueEnd == kNone) return std::nullopt;
        members.push_back({std::move(*key), text.substr(i, valueEnd - i)});
        i = SkipSpace(text, valueEnd);
        if (i < text.size() && text[i] == '}') break;
        if (i >= text.size() || text[i] != ',') return std::nullopt;
        // The next turn demands a quote, so a comma before the closing brace is refused.
        i = SkipSpace(text, i + 1);
    }
    if (SkipSpace(text, i + 1) != text.size()) return std::nullopt;
    return members;
}

}  // namespace platform
