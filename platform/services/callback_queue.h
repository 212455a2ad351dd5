// CallbackQueue: the callbacks a service owes the game, each due at a time on the service clock (seconds
// since the run started). Deliver runs those that are due, in the order they fell due, and never one posted
// while it runs: that one waits for the next frame, so an answer never arrives inside the call that asked for
// it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class CallbackQueue {
public:
    // Queues callback to run at the first Deliver at or after dueSeconds.
    void Post(double dueSeconds, std::function<void()> callback);
    // Runs every callback due by nowSeconds that was queued before this call began.
    void Deliver(double nowSeconds);
    void Clear() { entries_.clear(); }
    [[nodiscard]] std::size_t Pending() const { return entries_.size(); }

private:
    struct Entry {
        double due;
        std::uint64_t serial;  // breaks ties in posting order
        std::function<void()> callback;
    };

    std::vector<Entry> entries_;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace platform
