#include "tools/level_designer/worker_group.h"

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

void WorkerGroup::ReadLines(const std::function<void(const std::string&)>& seen) {
    for (std::size_t i = 0; i < workers_.size(); ++i) {
        std::string& pending = pending_[i];
        workers_[i].Read(pending);
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            seen(pending.substr(0, end));
    }
}
