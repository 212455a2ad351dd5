/*
 * Starts child processes, gathers their output and cuts it into lines. Each worker shares its
 * index with a buffer in pending_, so Start and Clear change both lists together.
 */
#include "tools/level_designer/worker_group.h"

#include <poll.h>

#include "tools/level_designer/designer_session.h"

namespace {

constexpr int kFrameMs = 17;  // a 60 Hz frame, rounded up

}  // namespace

bool WorkerGroup::Start(const std::vector<std::string>& argv) {
    ChildProcess worker;
    if (!worker.Start(argv)) return false;
    workers_.push_back(std::move(worker));
    pending_.emplace_back();
    return true;
}

void WorkerGroup::Clear() {
    workers_.clear();
    pending_.clear();
}

bool WorkerGroup::Running() const {
    for (const ChildProcess& worker : workers_)
        if (worker.Running()) return true;
    return false;
}

// Returns early once a worker has output or closes its end, else after about one frame.
void WorkerGroup::AwaitOutput() const {
    std::vector<pollfd> outputs;
    for (const ChildProcess& worker : workers_)
        if (worker.OutputFd() >= 0)
            outputs.push_back({.fd = worker.OutputFd(), .events = POLLIN, .revents = 0});
    ::poll(outputs.data(), outputs.size(), kFrameMs);
}

void WorkerGroup::ReadLines(const std::function<void(const std::string&)>& seen) {
    if (DesignerSession::Current().headless && Running()) AwaitOutput();
    // The callback must not call Start or Clear, since the loop holds a reference into pending_.
    for (std::size_t i = 0; i < workers_.size(); ++i) {
        std::string& pending = pending_[i];
        workers_[i].Read(pending);
        // After "ab\ncd" the callback gets "ab", and "cd" waits for its line break.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            seen(pending.substr(0, end));
    }
}
