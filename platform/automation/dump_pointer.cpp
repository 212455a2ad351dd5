/*
 * Decodes pointer text once into tokens, then walks a JSON document along them, one token per
 * level. What a token means is settled only in the walk: "3" is a member name in an object and an
 * index in an array. Bad syntax fails in parsing, while a path that leads nowhere ends the walk
 * with nullptr.
 */
#include "platform/automation/dump_pointer.h"

#include <charconv>

namespace platform {
namespace {

// An array index: "0" or digits without a leading zero that fit the array's size type.
std::optional<std::size_t> ArrayIndex(const std::string& token) {
    if (token.empty() || (token.size() > 1 && token[0] == '0')) return std::nullopt;
    std::size_t index = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), index);
    // Overflow sets ec, and a token like "3x" stops short of its end.
    if (ec != std::errc{} || end != token.data() + token.size()) return std::nullopt;
    return index;
}

}  // namespace

std::optional<DumpPointer> DumpPointer::Parse(const std::string& text) {
    DumpPointer out;
    out.text_ = text;
    if (text.empty()) return out;
    if (text[0] != '/') return std::nullopt;
    std::string token;
    // i runs one past the end so that the last token is pushed too: "/a/" gives "a" and "".
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '/') {
            out.tokens_.push_back(std::move(token));
            token.clear();
        } else if (text[i] == '~') {
            if (i + 1 >= text.size() || (text[i + 1] != '0' && text[i + 1] != '1')) return std::nullopt;
            // ++i consumes the digit, so "~01" becomes "~1" and is not decoded a second time.
            token += text[++i] == '0' ? '~' : '/';
        } else {
            token += text[i];
        }
    }
    return out;
}

// The result points into doc and is valid only as long as that value is.
const nlohmann::json* DumpPointer::Find(const nlohmann::json& doc) const {
    const nlohmann::json* at = &doc;
    for (const std::string& token : tokens_) {
        if (at->is_object()) {
            const auto it = at->find(token);
            if (it == at->end()) return nullptr;
            at = &*it;
        } else if (at->is_array()) {
            const auto index = ArrayIndex(token);
            if (!index || *index >= at->size()) return nullptr;
            at = &(*at)[*index];
        } else {
            return nullptr;
        }
    }
    return at;
}

}  // namespace platform
