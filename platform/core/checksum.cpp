/*
 * Mixes the data into a 64-bit state by xor and multiply: 19 bytes take two whole words, then
 * three single bytes.
 */
#include "platform/core/checksum.h"

#include <cstring>

namespace platform {

std::uint64_t Checksum64(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint64_t h = 0xcbf29ce484222325ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        // Copied because data may not be aligned for a 64-bit read.
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0x100000001b3ull;
    }
    for (; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
    return h;
}

}  // namespace platform
