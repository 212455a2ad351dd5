// Lists of components kept in the order they were created. A level brings thousands in a row, each newer
// than the last, so the newest goes to the end at once; one of a few woken pieces takes a search, not a sort;
// thousands put out of play or back at once (a long level's far pieces) take one pass over the list.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

// Where a component is, or would go, in a list in creation order.
template <class T>
typename std::vector<T*>::iterator CreationPlace(std::vector<T*>& list, const T* component) {
    const auto earlier = [](const T* a, const T* b) { return a->CreationOrder() < b->CreationOrder(); };
    if (list.empty() || earlier(list.back(), component)) return list.end();
    return std::lower_bound(list.begin(), list.end(), component, earlier);
}

// Lists a component in its place, once.
template <class T>
void InsertInCreationOrder(std::vector<T*>& list, T* component) {
    const auto at = CreationPlace(list, component);
    if (at == list.end() || *at != component) list.insert(at, component);
}

// Takes a component out of the list, if it is there.
template <class T>
void EraseInCreationOrder(std::vector<T*>& list, const T* component) {
    const auto at = CreationPlace(list, component);
    if (at != list.end() && *at == component) list.erase(at);
}

// Lists and unlists many components at once, in one pass over the list: each component's last change (true:
// listed) decides. The changes are sorted on the way.
template <class T>
void ApplyInCreationOrder(std::vector<T*>& list, std::vector<std::pair<T*, bool>>& changes) {
    const auto order = [](const std::pair<T*, bool>& c) { return c.first->CreationOrder(); };
    std::stable_sort(changes.begin(), changes.end(),
                     [&](const auto& a, const auto& b) { return order(a) < order(b); });
    std::vector<T*> merged;
    merged.reserve(list.size() + changes.size());
    auto c = changes.begin();
    // The last of a component's changes, past the others.
    const auto last = [&] {
        while (c + 1 != changes.end() && (c + 1)->first == c->first) ++c;
        return *c++;
    };
    for (T* listed : list) {
        while (c != changes.end() && order(*c) < listed->CreationOrder())
            if (const auto change = last(); change.second) merged.push_back(change.first);
        if (c != changes.end() && c->first == listed) {
            if (last().second) merged.push_back(listed);
            continue;
        }
        merged.push_back(listed);
    }
    while (c != changes.end())
        if (const auto change = last(); change.second) merged.push_back(change.first);
    list.swap(merged);
}

}  // namespace platform
