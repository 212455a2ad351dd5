/*
 * Runs a child through posix_spawn with its output on a pipe, and collects that output by polling.
 * Start makes the pipe, Read drains it and, once it has closed, asks Reap for the exit status,
 * while Stop closes, signals and waits. A pid_ above 0 means a child not yet reaped and an output_
 * of 0 or more a pipe still open; the two can end at different times.
 */
#include "tools/level_designer/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include "platform/core/log.h"

extern char** environ;

ChildProcess::~ChildProcess() {
    Stop();
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      output_(std::exchange(other.output_, -1)),
      status_(std::exchange(other.status_, -1)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    // Without this test a self-move would stop the object's own child.
    if (this != &other) {
        Stop();
        pid_ = std::exchange(other.pid_, -1);
        output_ = std::exchange(other.output_, -1);
        status_ = std::exchange(other.status_, -1);
    }
    return *this;
}

bool ChildProcess::Start(const std::vector<std::string>& argv) {
    Stop();
    int pipeFds[2];
    if (argv.empty() || ::pipe2(pipeFds, O_CLOEXEC) != 0) {
        platform::LogWarning(std::string("DESIGNER: cannot make a pipe: ") + std::strerror(errno));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The copy made by dup2 loses close-on-exec, so descriptor 1 survives the exec while both
    // original pipe ends close in the child.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const int error = ::posix_spawn(&pid_, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    // The parent's write end is closed here too; while it stayed open, Read would never see the
    // end of output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (error != 0) {
        platform::LogWarning("DESIGNER: cannot start " + argv[0] + ": " + std::strerror(error));
        ::close(pipeFds[0]);
        pid_ = -1;
        return false;
    }
    // Only the read end becomes non-blocking; the child's writes still block when the pipe is
    // full.
    output_ = pipeFds[0];
    ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
    status_ = -1;
    return true;
}

bool ChildProcess::Read(std::string& out) {
    char buffer[4096];
    while (output_ >= 0) {
        const ssize_t n = ::read(output_, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        ::close(output_);  // end of output, or an error that ends it
        output_ = -1;
    }
    // A child can close its output before it exits, so this only polls, and a later call tries
    // again.
    Reap(false);
    return pid_ > 0;
}

void ChildProcess::Stop() {
    if (output_ >= 0) ::close(output_);
    output_ = -1;
    if (pid_ > 0) ::kill(pid_, SIGTERM);
    Reap(true);
}

void ChildProcess::Reap(bool wait) {
    if (pid_ <= 0) return;
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, wait ? 0 : WNOHANG);
    if (done == 0) return;
    // A child ended by a signal leaves status_ as it was.
    if (done == pid_ && WIFEXITED(status)) status_ = WEXITSTATUS(status);
    pid_ = -1;
}
