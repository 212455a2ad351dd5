// ChildProcess: another program run beside this one, its standard output read without ever waiting for it, so
// the frame loop goes on while the child works. Its standard input and error go to /dev/null. Ending the
// object stops the child (SIGTERM) and reaps it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts argv[0] with those arguments (no shell, no path search); false, with a warning, when it cannot.
    bool Start(const std::vector<std::string>& argv);
    // Appends whatever the child wrote since the last call; false once its output is closed and it has ended.
    bool Read(std::string& out);
    [[nodiscard]] bool Running() const { return pid_ > 0; }
    // The read end of its output, for poll(); -1 once that is closed.
    [[nodiscard]] int OutputFd() const { return output_; }
    // The exit status once it ended by itself (-1 before, or when it was killed).
    [[nodiscard]] int ExitStatus() const { return status_; }

private:
    void Stop();
    void Reap(bool wait);

    pid_t pid_ = -1;
    int output_ = -1;
    int status_ = -1;
};
