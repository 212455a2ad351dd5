#include "platform/services/callback_queue.h"

#include <algorithm>

namespace platform {

void CallbackQueue::Post(double dueSeconds, std::function<void()> callback) {
    entries_.push_back(Entry{dueSeconds, nextSerial_++, std::move(callback)});
}

void CallbackQueue::Deliver(double nowSeconds) {
    std::vector<Entry> due;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->due <= nowSeconds) {
            due.push_back(std::move(*it));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.serial < b.serial;
    });
    // Callbacks may post more; those land in entries_ and wait for the next call.
    for (auto& entry : due) entry.callback();
}

}  // namespace platform
