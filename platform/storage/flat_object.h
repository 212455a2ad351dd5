// SplitFlatObject: the members of a flat JSON object taken apart as text, without building any value. A save
// whose whole does not parse only because one value is out of bounds (nested too deep, a number too large
// for a double) is read member by member through it, so that one such value costs only its own key.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FlatMember {
    std::string key;
    std::string_view value;  // the value's text as it stands in the object, unparsed
};

// The members of text that is one JSON object, in order; nullopt when text does not have an object's shape.
// Keys are read as JSON strings; of a value only its end is found (a string, brackets counted to their
// match, or a bare token), so a value may still be bad JSON.
[[nodiscard]] std::optional<std::vector<FlatMember>> SplitFlatObject(std::string_view text);

}  // namespace platform
