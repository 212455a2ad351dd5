// The developer log: plain and warning lines to standard error and, once a data folder is known, to
// plummet.log in it. Lines carry a module tag ("PHYSICS: ...") so a reader can tell who spoke.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1 };

// Writes one line. Never throws; a failed file write is dropped silently after the first report.
void Log(std::string_view message);
void LogWarning(std::string_view message);
// A line for developers only (which service account, which renderer, a driver's own words): the log file
// and the sinks get it, the terminal does not, so that it shows what a player needs.
void LogDetail(std::string_view message);
// Runs action with the process's standard error going to the log file, for libraries that print there
// themselves (an audio driver without a device). Without a log file it runs action as it is.
void RunWithStderrToLog(const std::function<void()>& action);

// Opens (appending) the log file; lines before this go to standard error only.
void OpenLogFile(const std::string& path);
// A regular file opened for appending, created when missing; nullptr, with the reason in why, when it cannot
// be, or when path is no regular file (a FIFO, a device), which is never waited on.
[[nodiscard]] std::FILE* OpenForAppending(const std::string& path, std::string& why);
void CloseLogFile();

// Tests observe the log through a sink; the returned id removes it.
using LogSink = std::function<void(LogLevel, const std::string&)>;
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);

// Silences standard error (the file and sinks still get every line); for benchmarks and noisy tests.
void SetLogToStderr(bool enabled);

}  // namespace platform
