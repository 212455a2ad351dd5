#include "platform/core/backlog.h"

#include <chrono>
#include <deque>

namespace platform::backlog {
namespace {

std::deque<std::function<void()>>& Jobs() {
    static std::deque<std::function<void()>> jobs;
    return jobs;
}

// The oldest job, out of the queue before it runs: a job may queue more.
void RunOldest() {
    std::function<void()> job = std::move(Jobs().front());
    Jobs().pop_front();
    job();
}

}  // namespace

void Add(std::function<void()> job) {
    Jobs().push_back(std::move(job));
}

bool Work(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!Jobs().empty() && Clock::now() < end) RunOldest();
    return !Jobs().empty();
}

}  // namespace platform::backlog
