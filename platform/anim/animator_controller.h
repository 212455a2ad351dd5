// AnimatorController: the graph an Animator plays. Parameters (bools and triggers), states (a name, a length
// in seconds, looping or not, a clip, events at times, state hooks) and transitions (from one state or from
// any state, conditions on parameters, an optional exit time, a duration). A graph is made once by content/
// with an AnimatorBuilder and is immutable afterwards; every Animator that plays it, templates and their
// copies alike, shares it through a shared_ptr. Only the runtime state (parameter values, the playing state,
// the hooks' copies) belongs to each Animator.
//
// Transition rules, evaluated once per update while no transition runs: the any-state transitions first, then
// those of the current state, each list in the order added; the first whose conditions all hold (a bool
// equals its value, a trigger is set) and whose exit time has passed fires, and the triggers among its
// conditions are reset. A trigger stays set until a transition consumes it or ResetTrigger is called. A
// running transition is never interrupted.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/anim/state_hook.h"

namespace platform {

enum class AnimParamType { Bool = 0, Trigger = 1 };

struct AnimParameter {
    std::string name;
    AnimParamType type = AnimParamType::Bool;
    bool initial = false;  // a bool's value when an animator starts
};

// At `time` seconds into its state the animator's object is sent the action (Object::SendAction). A looping
// state sends it once per loop.
struct AnimEvent {
    float time = 0;
    std::string action;
};

struct AnimCondition {
    int parameter = 0;  // index into the controller's parameters
    bool value = true;  // a bool must equal it; for a trigger it is unused (the trigger must be set)
};

struct AnimState {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    AnimationClip clip;
    std::vector<AnimEvent> events;                        // ordered by time
    std::vector<std::shared_ptr<const StateHook>> hooks;  // prototypes, copied per animator
};

struct AnimTransition {
    int to = 0;  // index of the destination state
    std::vector<AnimCondition> conditions;
    bool hasExitTime = false;
    // Fraction of the source state's length. On a looping state a fraction below 1 comes round once per loop;
    // otherwise the transition may fire once the state's time has reached it.
    float exitTime = 1;
    float duration = 0;               // seconds; 0 switches at once
    bool canTransitionToSelf = true;  // any-state transitions only: whether it may restart the current state
};

class AnimatorController {
public:
    static constexpr int kNoState = -1;

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::vector<AnimParameter>& Parameters() const { return parameters_; }
    [[nodiscard]] const std::vector<AnimState>& States() const { return states_; }
    // Whether any state has hooks: most graphs have none, and their animators, copied by the dozen with a
    // level, then need not look at every state.
    [[nodiscard]] bool HasHooks() const { return hasHooks_; }
    // The state an animator starts in, or kNoState for a graph without states.
    [[nodiscard]] int DefaultState() const { return defaultState_; }
    [[nodiscard]] const std::vector<AnimTransition>& AnyStateTransitions() const { return anyState_; }
    [[nodiscard]] const std::vector<AnimTransition>& TransitionsFrom(int state) const {
        return transitions_[static_cast<std::size_t>(state)];
    }
    // Whether a transition out of the state (its own or an any-state one) waits on an exit time.
    [[nodiscard]] bool WaitsOnTime(int state) const { return timed_[static_cast<std::size_t>(state)] != 0; }
    // Whether the state, once posed, changes nothing by itself: no events, no hooks, one key per track.
    [[nodiscard]] bool HoldsStill(int state) const { return still_[static_cast<std::size_t>(state)] != 0; }
    // Index by name, or kNoState / -1 when there is none.
    [[nodiscard]] int FindState(std::string_view name) const;
    [[nodiscard]] int FindParameter(std::string_view name) const;

private:
    friend class AnimatorBuilder;

    std::string name_;
    std::vector<AnimParameter> parameters_;
    std::vector<AnimState> states_;
    bool hasHooks_ = false;
    int defaultState_ = kNoState;
    std::vector<AnimTransition> anyState_;
    std::vector<std::vector<AnimTransition>> transitions_;  // per source state
    std::vector<char> timed_;                               // per source state: WaitsOnTime
    std::vector<char> still_;                               // per state: HoldsStill
};

// Builds a controller. Names are resolved by Build, which reports every mistake in the graph as a warning
// that names the controller and leaves the faulty piece out (or corrects it, for lengths and times).
class AnimatorBuilder {
public:
    struct StateDef {
        std::string name;
        float length = 1;
        bool loop = false;
        AnimationClip clip;
        std::vector<AnimEvent> events;
        std::vector<std::shared_ptr<const StateHook>> hooks;

        // The clip the state plays.
        StateDef& Clip(AnimationClip c);
        // Sends the action to the animator's object at time seconds into the state.
        StateDef& Event(float time, std::string action);
        // Attaches a hook; each animator gets its own copy of this prototype.
        StateDef& Hook(std::shared_ptr<const StateHook> hook);
        template <class T, class... Args>
        StateDef& Hook(Args&&... args) {
            return Hook(std::make_shared<const T>(std::forward<Args>(args)...));
        }
    };

    struct TransitionDef {
        std::string from;  // empty for an any-state transition
        std::string to;
        struct Condition {
            std::string parameter;
            bool value;
        };
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        float duration = 0;
        bool canTransitionToSelf = true;

        // The trigger must be set; firing resets it.
        TransitionDef& IfTrigger(std::string trigger);
        // The bool must equal value.
        TransitionDef& IfBool(std::string parameter, bool value = true);
        // Waits until the source state has played this fraction of its length.
        TransitionDef& ExitTime(float fraction);
        // Seconds over which the two states blend; during them every state test is false.
        TransitionDef& Duration(float seconds);
        // Any-state transitions: whether one may fire while its destination already plays.
        TransitionDef& CanTransitionToSelf(bool allowed);
    };

    // name identifies the graph in warnings ("Ball", "Bomb").
    explicit AnimatorBuilder(std::string name);

    AnimatorBuilder& Bool(std::string name, bool initial = false);
    AnimatorBuilder& Trigger(std::string name);
    // A state; the first one added is the default unless DefaultState names another. The returned reference
    // stays valid until Build.
    StateDef& State(std::string name, float lengthSeconds, bool loop = false);
    TransitionDef& Transition(std::string from, std::string to);
    TransitionDef& AnyStateTransition(std::string to);
    AnimatorBuilder& DefaultState(std::string name);

    [[nodiscard]] std::shared_ptr<const AnimatorController> Build() const;

private:
    void Warn(std::string_view message) const;
    void BuildStates(AnimatorController& c) const;
    bool Resolve(const TransitionDef& def, const AnimatorController& c, AnimTransition& out) const;

    std::string name_;
    std::vector<AnimParameter> parameters_;
    std::deque<StateDef> states_;
    std::deque<TransitionDef> transitions_;
    std::string defaultState_;
};

}  // namespace platform
