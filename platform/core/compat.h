// compat: the few C++20 library pieces that the web build's standard library (emscripten's libc++ 13) lacks,
// each given one home here so the rest of the code reads the same on every platform. Where the library has
// the piece, the name here is the standard one.
#pragma once

#include <bit>
#include <charconv>
#include <memory>
#include <type_traits>
#include <version>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

namespace platform::compat {

#if __has_include(<coroutine>)
using std::coroutine_handle;
using std::suspend_always;
#else
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
#endif

// std::from_chars for a double in the general format, done with strtod: the same text is read, the same
// value comes out, and the same errors are reported (no blanks, no plus, no hexadecimal).
std::from_chars_result FromCharsByStrtod(const char* first, const char* last, double& value);

inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return FromCharsByStrtod(first, last, value);
#endif
}

// A default-initialised array: its bytes are written before they are read.
template <class T>
requires std::is_unbounded_array_v<T> std::unique_ptr<T> MakeUniqueForOverwrite(std::size_t n) {
#if defined(__cpp_lib_smart_ptr_for_overwrite)
    return std::make_unique_for_overwrite<T>(n);
#else
    return std::unique_ptr<T>(new std::remove_extent_t<T>[n]);
#endif
}

// std::bit_cast, through the compiler's builtin where the library lacks it.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

}  // namespace platform::compat

// constinit for a global std::vector, where the library's vector has a constexpr constructor. Without one
// the compiler still initialises an empty vector statically, but it cannot be asked to promise it.
#if defined(__cpp_lib_constexpr_vector)
#define PLUMMET_CONSTINIT_VECTOR constinit
#else
#define PLUMMET_CONSTINIT_VECTOR
#endif
