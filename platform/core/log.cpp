/*
 * Fans each message out to the terminal, the log file and the registered sinks, all held in one
 * process-wide state. The public log calls go through Write, which reads that state afresh each
 * time, so opening a file or adding a sink takes effect from the next line on. OpenLogFile closes
 * the current file before opening another.
 */
#include "platform/core/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

namespace platform {
namespace {

struct LogState {
    std::FILE* file = nullptr;
    bool toStderr = true;
    int nextSink = 1;
    std::map<int, LogSink> sinks;
};

// Built on the first call, so code that runs during static initialisation can already log.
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
        // Flushed per line, so what was logged last is not left in the buffer if the process dies.
        std::fflush(s.file);
    }
    // Sinks get the bare message without the prefix, since the level comes as its own argument.
    // The string is built once for all of them, and not at all when there are none.
    if (!s.sinks.empty()) {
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
    // Without a file, or when dup fails, saved is -1 and the action runs with standard error
    // untouched.
    const int saved = file ? ::dup(STDERR_FILENO) : -1;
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
    std::string why;
    State().file = OpenForAppending(path, why);
    if (!State().file)
        LogWarning("LOG: cannot append to " + path + " (" + why + "); the log goes to the terminal only");
}

std::FILE* OpenForAppending(const std::string& path, std::string& why) {
    // Not blocking: a FIFO with no reader would hold the open, and one with a reader the writes.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        // A FIFO without a reader, or a device, refuses a write-only open that does not wait.
        why = errno == ENXIO ? "it is not a regular file" : std::strerror(errno);
        return nullptr;
    }
    // Checks the opened descriptor rather than the path, so the answer is about the very file that
    // will be written.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        why = "it is not a regular file";
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "a");
    if (!file) {
        why = std::strerror(errno);
        ::close(fd);
    }
    return file;
}

void CloseLogFile() {
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
}

// Ids count up from 1 and are not handed out again after removal; the map's order makes sinks run
// in the order they were added.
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
