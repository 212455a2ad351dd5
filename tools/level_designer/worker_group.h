// WorkerGroup: child processes of this program that report their work as lines of text, read each frame
// without waiting in a window (headless, see ReadLines). The Simulate table and the curve's screen both farm
// their trials out this way, since the engine runs on one thread and a trial plays a whole level at once. A
// copy (a component copied from a template) starts with no workers of its own; ending the group stops its
// workers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/level_designer/child_process.h"

class WorkerGroup {
public:
    WorkerGroup() = default;
    WorkerGroup(const WorkerGroup&) {}
    WorkerGroup& operator=(const WorkerGroup&) { return *this; }

    // Starts one more worker; false, with a warning, when it cannot.
    bool Start(const std::vector<std::string>& argv);
    // Stops every worker.
    void Clear();
    [[nodiscard]] bool Running() const;
    [[nodiscard]] std::size_t Size() const { return workers_.size(); }
    // Hands each whole line the workers wrote since the last call to seen, without its line break. Headless,
    // while they work, it first waits up to a frame's time for their output: a headless frame takes no real
    // time, so a script's timeouts would otherwise run out long before the workers could answer.
    void ReadLines(const std::function<void(const std::string&)>& seen);

private:
    void AwaitOutput() const;

    std::vector<ChildProcess> workers_;
    std::vector<std::string> pending_;  // output not yet ending in a line break, per worker
};
