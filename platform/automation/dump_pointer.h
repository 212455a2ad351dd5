// A JSON pointer into the state dump ("/ball/state", "/objects/3/path"), resolved without exceptions: a
// token that is no index of an array, or an index past its end however many digits it has, simply finds
// nothing, so a script's wait keeps waiting instead of throwing.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class DumpPointer {
public:
    // The pointer of text ("" is the whole dump; otherwise it starts with "/", and "~" is only in "~0" and
    // "~1"); nothing when text is no JSON pointer.
    static std::optional<DumpPointer> Parse(const std::string& text);

    // The value the pointer names in doc, or nullptr when it names nothing there.
    [[nodiscard]] const nlohmann::json* Find(const nlohmann::json& doc) const;
    [[nodiscard]] const std::string& Text() const { return text_; }
    // The top-level key it starts with, or nullptr for the whole dump.
    [[nodiscard]] const std::string* FirstToken() const {
        return tokens_.empty() ? nullptr : &tokens_.front();
    }

private:
    std::string text_;
    std::vector<std::string> tokens_;
};

}  // namespace platform
