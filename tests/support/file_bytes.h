// A file's bytes as they stand, and a file written with exactly the given bytes: for tests that spoil a file.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace testing_support
