// The identity of the running program's build, for what is kept on disk between runs and is only good for the
// build that made it (the painted pictures).
#pragma once

#include <string>

namespace platform {

// The linker's build id of the program, as hex: the same for the same code, new for any change. "" where
// there is none (the web build, a linker that writes none).
[[nodiscard]] std::string ProgramBuildId();

}  // namespace platform
