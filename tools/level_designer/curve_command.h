// plummet-designer --curve FIRST-LAST: the autopilot plays every level of the range from the shipped tier
// files (difficulty_curve.h) and the table of shares goes to standard output; with --out the program then
// draws the curve (curve_drawing.h) headless and writes it as a PNG. With --json it prints a JSON line per
// level and line as each is done instead, which the designer's curve view reads from its workers.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "tools/level_designer/designer_flags.h"
#include "tools/level_designer/difficulty_curve.h"

// The curve of the request over the tier files under assetsDir, or nothing (the message on standard error)
// when they cannot be read.
[[nodiscard]] std::optional<DifficultyCurve> RunCurveCommand(const CurveCommand& command,
                                                             const std::string& assetsDir,
                                                             std::uint64_t firstSeed, std::FILE* out);
// How the curve was played, under its title: "5 seeds a level from 1, up to 3 tries a run".
[[nodiscard]] std::string CurveNote(const CurveCommand& command, std::uint64_t firstSeed);
