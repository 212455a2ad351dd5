// ActionList: the actions a control runs on a click or a change, in the order they were added. Running works
// on a snapshot, so an action may add or clear actions; each action keeps its own state between runs. A copy
// of a control (from a template) starts with no actions: they are added in code when a screen starts.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

template <class... Args>
class ActionList {
public:
    ActionList() = default;
    ActionList(const ActionList&) {}
    ActionList& operator=(const ActionList&) { return *this; }

    void Add(std::function<void(Args...)> action) {
        actions_.push_back(std::make_shared<std::function<void(Args...)>>(std::move(action)));
    }
    void Clear() { actions_.clear(); }
    [[nodiscard]] std::size_t Size() const { return actions_.size(); }
    void Run(Args... args) const {
        const auto snapshot = actions_;
        for (const auto& action : snapshot) (*action)(args...);
    }

private:
    std::vector<std::shared_ptr<std::function<void(Args...)>>> actions_;
};

}  // namespace platform
