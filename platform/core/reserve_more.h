// ReserveMore: room for n more elements. Growing at least geometrically keeps repeated small reservations
// from reallocating every time.
#pragma once

#include <algorithm>
#include <cstddef>

namespace platform {

template <class Vector>
void ReserveMore(Vector& v, std::size_t n) {
    const std::size_t needed = v.size() + n;
    if (needed > v.capacity()) v.reserve(std::max(needed, 2 * v.capacity()));
}

}  // namespace platform
