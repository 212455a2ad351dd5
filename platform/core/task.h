// Timed tasks: cooperative C++20 coroutines resumed by the frame loop. A component starts one with
// Scene::StartTask(owner, task); the task runs at once up to its first wait and then resumes in the
// timed-task phase of a later frame. `co_await WaitSeconds(s)` waits s seconds of game time (0 means the next
// frame); `co_await NextFrame()` waits one frame. A task ends with its owner and with its scene: it is
// destroyed without being resumed, so a member-function coroutine never runs on a dead component.
#pragma once

#include <utility>

#include "platform/core/compat.h"

namespace platform {

class Task {
public:
    struct promise_type {
        double waitSeconds = 0;  // set by the awaiter, read by the scheduler
        bool waiting = false;

        Task get_return_object() { return Task{compat::coroutine_handle<promise_type>::from_promise(*this)}; }
        compat::suspend_always initial_suspend() noexcept { return {}; }
        compat::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Task() = default;
    explicit Task(compat::coroutine_handle<promise_type> h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    [[nodiscard]] bool Done() const { return !handle_ || handle_.done(); }
    [[nodiscard]] compat::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    compat::coroutine_handle<promise_type> handle_;
};

struct WaitSeconds {
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(compat::coroutine_handle<Task::promise_type> h) const noexcept {
        h.promise().waitSeconds = seconds;
        h.promise().waiting = true;
    }
    void await_resume() const noexcept {}
};

struct NextFrame : WaitSeconds {
    NextFrame() : WaitSeconds{0} {}
};

}  // namespace platform
