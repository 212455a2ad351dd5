#include "platform/core/compat.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace platform::compat {

std::from_chars_result FromCharsByStrtod(const char* first, const char* last, double& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    // strtod skips blanks and takes a plus, which from_chars refuses.
    if (digits == last || *digits == ' ' || *digits == '+' || (*digits >= '\t' && *digits <= '\r'))
        return {first, std::errc::invalid_argument};
    // from_chars reads "0x1p3" as the zero before the x.
    if (last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        value = first == digits ? 0.0 : -0.0;
        return {digits + 1, std::errc{}};
    }
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    const char* stop = first + (end - text.c_str());
    if (stop == first) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc{}};
}

}  // namespace platform::compat
