// Ref<T>: a generational handle to an object or a component. It reads as empty once the target is destroyed,
// so a field such as "the last brick touched" can be tested before use.
#pragma once

#include <type_traits>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : handle_(target ? target->SelfHandle() : Handle{}) {}  // NOLINT: implicit by design
    Ref(T& target) : handle_(target.SelfHandle()) {}                       // NOLINT

    // The target, or nullptr once it is destroyed.
    [[nodiscard]] T* Get() const {
        void* p = HandleTable::Get(handle_);
        if (!p) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(static_cast<Component*>(p));
        } else {
            return static_cast<T*>(static_cast<Object*>(p));
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return handle_ == other.handle_; }
    [[nodiscard]] Handle GetHandle() const { return handle_; }
    void Reset() { handle_ = {}; }

private:
    Handle handle_;
};

}  // namespace platform
