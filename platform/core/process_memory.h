// How much memory this process holds, for soak runs that check it stays flat.
#pragma once

#include <cstddef>

namespace platform {

// Resident bytes of this process now; 0 where the system does not tell.
[[nodiscard]] std::size_t ResidentBytes();

}  // namespace platform
