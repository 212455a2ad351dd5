// What every executable of the project does around its scenes: settings, seed, assets, script, log, saves,
// services, the frame loop, and the dump and screenshot at the end. Each entry point parses its flags and
// hands over the options, its name for messages, and how it registers its scenes.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/options.h"

namespace app {

inline constexpr int kBadInput = 2;

// The game's own part of the command line: its start scene and the autopilot's flag.
const platform::ProgramFlags& GameFlags();

// Prints "name: message" to standard error; the exit status for bad input.
int Refuse(const std::string& name, const std::string& message);

// Runs the program to its end; the exit status.
int RunProgram(const platform::AppOptions& options, const std::string& name,
               const std::function<void()>& registerScenes);

}  // namespace app
