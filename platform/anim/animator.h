// Animator: the component that plays an AnimatorController on its object. It keeps its own parameter values,
// the state playing on the base layer (the only layer), the transition under way and its own copies of the
// graph's state hooks. The scene's AnimatorSystem updates every active animator once per frame, after the
// timed tasks; in that update, in this order:
//   1. the default state is entered on the first update (its hooks get OnStateEnter);
//   2. unless a transition runs, the transitions are evaluated; one that fires starts now and its
//      destination's hooks get OnStateEnter (a transition of duration 0 also completes now);
//   3. the playing states advance by dt × speed and send the actions of the events they passed;
//   4. the hooks of the playing states get OnStateUpdate (the source's, then the destination's);
//   5. a transition whose duration has passed completes: the source's hooks get OnStateExit;
//   6. the clips set their properties, blended by the transition's progress while one runs.
// So the state being left gets OnStateExit when the transition completes, after the destination's
// OnStateEnter.
//
// During a transition every state test is false (IsInState), also for the state being left, while
// CurrentStateName still names that state until the transition completes.
//
// A trigger set again and again while the machine cannot take it (during a transition, or towards the state
// already playing with CanTransitionToSelf off) stays set and fires later; ResetTrigger drops it.
//
// At rest — no transition can fire before a parameter changes, and the state, once posed, changes nothing by
// itself (HoldsStill) — an update only moves the state's time on: a ball between bounces or a hidden panel
// costs next to nothing per frame. A parameter set, Play, a new graph or the object's coming back into play
// ends the rest. What else sets a property the resting state's clip holds stays set meanwhile.
//
// An animator whose object is inactive is not updated and carries on where it stopped when the object comes
// back. Copies (templates copied into play) share the controller, carry the parameter values and the speed,
// get fresh hook copies and start over in the default state.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/core/block_pool.h"
#include "platform/core/component.h"

namespace platform {

class Animator : public ComponentOf<Animator> {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    Animator(const Animator& other);
    [[nodiscard]] const char* TypeName() const override { return "Animator"; }

    // Replaces the graph and starts over in its default state. Not from inside the animator's own update.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const AnimatorController* Controller() const { return controller_.get(); }

    // Parameters by name. A name the graph lacks, or of the other kind, logs a warning naming the object;
    // reads then answer false.
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool IsTriggerSet(std::string_view name) const;

    // The state playing on the base layer; during a transition the one being left. Empty without a graph.
    [[nodiscard]] const std::string& CurrentStateName() const;
    // The destination of the running transition, or empty.
    [[nodiscard]] const std::string& NextStateName() const;
    // True when the current state has this name and no transition runs.
    [[nodiscard]] bool IsInState(std::string_view name) const;
    [[nodiscard]] bool IsInTransition() const { return next_.state != AnimatorController::kNoState; }
    // Seconds the current state has played (not wrapped for looping states).
    [[nodiscard]] float StateTime() const { return current_.time; }

    // Jumps to a state at once, without a transition: the playing states' hooks get OnStateExit and the new
    // one's OnStateEnter (before the first update only the start state changes). An unknown name logs a
    // warning.
    void Play(std::string_view stateName);

    // Multiplies the speed at which states play and transitions run: 1 by default, 0 pauses, never negative.
    void SetSpeed(float speed) { speed_ = speed; }
    [[nodiscard]] float Speed() const { return speed_; }

    // One update of dt seconds; the scene's AnimatorSystem calls it.
    void Advance(float dt);

    void OnCreate() override;
    // In play: the scene's AnimatorSystem updates it; out of play it costs nothing per frame.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Playhead {
        int state = AnimatorController::kNoState;
        float time = 0;          // seconds into the state
        float previousTime = 0;  // time before the last advance
    };

    [[nodiscard]] int Parameter(std::string_view name, AnimParamType type) const;
    void Reset();
    void CloneHooks();
    void Enter(int state, float dt);
    void Exit(int state, float dt);
    void Update(int state, float dt);
    [[nodiscard]] bool ExitTimePassed(const AnimTransition& t) const;
    [[nodiscard]] bool ConditionsHold(const AnimTransition& t) const;
    void TryStartTransition(float dt);
    void StartTransition(const AnimTransition& t, float dt);
    void CompleteTransition(float dt);
    void AdvanceStates(float dt);
    static void AdvancePlayhead(Playhead& head, float step);
    // Sends the actions of the events the last advance passed; false when a callback changed the states.
    bool SendEvents(const Playhead& head);
    void ApplyClips();
    [[nodiscard]] bool AtRest() const;
    void ApplyTrack(const ClipTrack& track, const AnimValue& value);
    [[nodiscard]] float ClipTime(const Playhead& head) const;

    std::shared_ptr<const AnimatorController> controller_;
    // Per parameter: a bool's value or whether a trigger is set. Pooled: animators come by the dozen.
    std::vector<char, SmallListAllocator<char>> values_;
    std::vector<std::vector<std::unique_ptr<StateHook>>>
        hooks_;                              // per state; empty for a graph without hooks
    std::vector<std::string> missingPaths_;  // reported once each
    Playhead current_;
    Playhead next_;
    float transitionElapsed_ = 0;
    float transitionDuration_ = 0;
    float speed_ = 1;
    bool entered_ = false;
    bool advancing_ = false;
    // The last try at the transitions found none, and none can fire before a parameter or the state changes.
    bool transitionsRest_ = false;
    unsigned restSerial_ = 0;  // playSerial_ at that try
    // Bumped by every change of the playing states, so an update stops when a callback jumps elsewhere.
    unsigned playSerial_ = 0;
    bool resting_ = false;  // see the top of this file
};

}  // namespace platform
