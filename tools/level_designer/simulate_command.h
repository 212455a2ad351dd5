// plummet-designer --simulate: the autopilot plays a level file's tier under each of the game's profiles over
// consecutive seeds, in this process, and the table (or a JSON line per run) goes to standard output. The
// screen's Simulate button runs this command as child processes, one per profile.
#pragma once

#include <cstdint>
#include <cstdio>

#include "tools/level_designer/designer_flags.h"

// The exit status: 0, or 2 when the file cannot be read as a tier (the message goes to standard error).
int RunSimulateCommand(const SimulateRequest& request, std::uint64_t firstSeed, std::FILE* out);
