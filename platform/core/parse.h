// Parsing numbers typed by a player: decimal text with blanks around it and an optional sign in front. A
// text that is not a whole number, or one outside the type's range, gives no value.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

[[nodiscard]] std::optional<std::int32_t> ParseInt32(std::string_view text);

}  // namespace platform
