// A fast checksum for what is kept on disk between runs (painted pictures, texts): any changed byte changes
// it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// FNV-1a over 64-bit words (and the last bytes one by one), at a fraction of the cost of making the data.
[[nodiscard]] std::uint64_t Checksum64(const void* data, std::size_t size);

}  // namespace platform
