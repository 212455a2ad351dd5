// StateHook: behaviour attached to a state of an animator graph. The graph holds one prototype per hook;
// every Animator that plays the graph gets its own copy of each (derive from StateHookOf<T>, which supplies
// the copy), so a hook may keep fields per animated object. A hook reaches the object that owns the state
// machine through the Animator it is handed (animator.GetObject()).
//
// Calls, all from the animators' update after the timed tasks, dt being the frame's seconds:
//   OnStateEnter  when a transition into the state starts (or the state is entered directly),
//   OnStateUpdate at every update while the state plays, including the updates of a transition into or out of
//   it, OnStateExit   when a transition out of the state completes (or the state is left directly).
#pragma once

#include <memory>

namespace platform {

class Animator;

class StateHook {
public:
    StateHook() = default;
    StateHook(const StateHook&) = default;
    StateHook& operator=(const StateHook&) = delete;
    virtual ~StateHook() = default;

    [[nodiscard]] virtual std::unique_ptr<StateHook> Clone() const = 0;

    virtual void OnStateEnter(Animator& /*animator*/, float /*dt*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, float /*dt*/) {}
    virtual void OnStateExit(Animator& /*animator*/, float /*dt*/) {}
};

template <class T>
class StateHookOf : public StateHook {
public:
    [[nodiscard]] std::unique_ptr<StateHook> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

}  // namespace platform
