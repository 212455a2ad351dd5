// Quoting outside text in messages: a file may hold megabytes in one value, a message shows its start only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// At most maxChars bytes of text, with "..." when it was cut (never inside a UTF-8 character); control
// characters and bytes that are not UTF-8 show as \xNN.
std::string QuotePrefix(std::string_view text, std::size_t maxChars = 40);

}  // namespace platform
