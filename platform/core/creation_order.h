// Lists of components kept in the order they were created. A level brings thousands in a row, each newer
// than the last, so the newest goes to the end at once; one of a few woken pieces takes a search, not a sort.
#pragma once

#include <algorithm>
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

}  // namespace platform
