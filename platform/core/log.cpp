/*
 * Sends each line to up to three places: standard error, an open log file and the registered
 * sinks. The logging calls differ only in the level and terminal flag they pass to Write, and they
 * share the one LogState that State creates on first use.
 */
#include "platform/core/log.h"

#include <unistd.h>

#include <cstdio>
#include <map>

namespace platform {
namespace {

struct LogState {
    std::FILE* file = nullptr;
    bool toStderr = true;
    int nextSink = 1;
    std::map<int, LogSink> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view message, bool toTerminal = true) {
    auto& s = State();
    const char* prefix = level == LogLevel::Warning ? "warning: " : "";
    if (s.toStderr && toTerminal)
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
        std::fflush(s.file);
    }
    if (!s.sinks.empty()) {
        // Sinks get the message without the "warning: " prefix, as the level is passed beside it.
        // The string is built only when a sink exists.
        const std::string line(message);
        for (auto& [id, sink] : s.sinks) sink(level, line);
    }
}

}  // namespace

void Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
void LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void LogDetail(std::string_view message) {
    Write(LogLevel::Info, message, /*toTerminal=*/false);
}

void RunWithStderrToLog(const std::function<void()>& action) {
    std::FILE* file = State().file;
    const int saved = file ? ::dup(STDERR_FILENO) : -1;
    // Both a missing log file and a failed dup leave saved at -1, and action then runs with
    // standard error untouched.
    if (saved < 0) {
        action();
        return;
    }
    std::fflush(stderr);
    ::dup2(::fileno(file), STDERR_FILENO);
    action();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
}

void OpenLogFile(const std::string& path) {
    CloseLogFile();
    State().file = std::fopen(path.c_str(), "a");
    // The file is null here, so this warning reaches only standard error and the sinks.
    if (!State().file) LogWarning("LOG: cannot open " + path + " for appending");
}

void CloseLogFile() {
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
}

int AddLogSink(LogSink sink) {
    const int id = State().nextSink++;
    State().sinks.emplace(id, std::move(sink));
    return id;
}

void RemoveLogSink(int id) {
    State().sinks.erase(id);
}
void SetLogToStderr(bool enabled) {
    State().toStderr = enabled;
}

}  // namespace platform
