/*
 * Plays a shared, constant graph on one object, keeping what changes (parameter values, hook
 * copies, playheads) in vectors and fields indexed like the graph's own lists. Hooks and event
 * actions run in the middle of an update and may call back into Play. Changes of the playing
 * states therefore bump playSerial_, and a step that has called out compares it with the value
 * read before to see whether its work still applies. Two flags save work between updates:
 * transitionsRest_ skips the search for a transition, resting_ skips nearly the whole update, and
 * the parameter setters clear both.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/anim/animator_system.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace platform {
namespace {

// The name getters return references, so the empty answer needs a string that outlives the call.
const std::string kNoName;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    Reset();
}

Animator::Animator(const Animator& other)
    : ComponentOf<Animator>(other),
      controller_(other.controller_),
      values_(other.values_),
      speed_(other.speed_) {
    // Cloned from the graph's prototypes, not from the other animator's hooks, so nothing those
    // have gathered comes along. The playheads, the rest flags and entered_ keep their defaults,
    // and the copy enters its state on its own first update.
    CloneHooks();
    current_.state = controller_ ? controller_->DefaultState() : AnimatorController::kNoState;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // References into the graph are held across hook calls, such as the transition in
    // StartTransition; letting go of the graph there could leave them dangling.
    assert(!advancing_ && "an animator's graph cannot change inside its own update");
    controller_ = std::move(controller);
    Reset();
}

void Animator::Reset() {
    values_.clear();
    // One value per parameter in the graph's order, because conditions refer to parameters by
    // index.
    if (controller_)
        for (const AnimParameter& p : controller_->Parameters()) values_.push_back(p.initial ? 1 : 0);
    CloneHooks();
    // A new graph may report its own missing paths, even ones already reported for the old graph.
    missingPaths_.clear();
    current_ = {controller_ ? controller_->DefaultState() : AnimatorController::kNoState};
    next_ = {};
    transitionElapsed_ = 0;
    transitionDuration_ = 0;
    entered_ = false;
    transitionsRest_ = false;
    resting_ = false;
    ++playSerial_;
}

void Animator::CloneHooks() {
    hooks_.clear();
    // Most graphs have no hooks: their animators, placed by the dozen with a level, then allocate none.
    if (!controller_ || !controller_->HasHooks()) return;
    const auto& states = controller_->States();
    // A state without hooks still gets an empty entry, so that a state's index finds its hooks. An
    // entirely empty hooks_ is what Enter, Exit and Update take as nothing to call.
    hooks_.reserve(states.size());
    for (const AnimState& s : states) {
        auto& copies = hooks_.emplace_back();
        for (const auto& prototype : s.hooks) copies.push_back(prototype->Clone());
    }
}

int Animator::Parameter(std::string_view name, AnimParamType type) const {
    const int p = controller_ ? controller_->FindParameter(name) : -1;
    if (p >= 0 && controller_->Parameters()[static_cast<std::size_t>(p)].type == type) return p;
    const char* kind = type == AnimParamType::Bool ? "bool" : "trigger";
    LogWarning("ANIM: '" + GetObject().Path() + "': no " + kind + " parameter \"" + std::string(name) + "\"");
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int p = Parameter(name, AnimParamType::Bool); p >= 0) {
        values_[static_cast<std::size_t>(p)] = value;
        // Both flags must go: with resting_ left on, Advance would return before any transition is
        // tried, and with transitionsRest_ left on, the try itself would return at once.
        transitionsRest_ = false;
        resting_ = false;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const int p = Parameter(name, AnimParamType::Bool);
    return p >= 0 && values_[static_cast<std::size_t>(p)];
}

void Animator::SetTrigger(std::string_view name) {
    if (const int p = Parameter(name, AnimParamType::Trigger); p >= 0) {
        // A flag, not a count: set twice before a transition takes it, it fires once.
        values_[static_cast<std::size_t>(p)] = 1;
        transitionsRest_ = false;
        resting_ = false;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int p = Parameter(name, AnimParamType::Trigger); p >= 0) {
        values_[static_cast<std::size_t>(p)] = 0;
        transitionsRest_ = false;
        resting_ = false;
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int p = Parameter(name, AnimParamType::Trigger);
    return p >= 0 && values_[static_cast<std::size_t>(p)];
}

const std::string& Animator::CurrentStateName() const {
    if (current_.state == AnimatorController::kNoState) return kNoName;
    return controller_->States()[static_cast<std::size_t>(current_.state)].name;
}

const std::string& Animator::NextStateName() const {
    if (next_.state == AnimatorController::kNoState) return kNoName;
    return controller_->States()[static_cast<std::size_t>(next_.state)].name;
}

bool Animator::IsInState(std::string_view name) const {
    // Without the kNoState test an animator with no state would answer true to an empty name.
    return !IsInTransition() && current_.state != AnimatorController::kNoState && CurrentStateName() == name;
}

void Animator::Play(std::string_view stateName) {
    const int s = controller_ ? controller_->FindState(stateName) : AnimatorController::kNoState;
    if (s == AnimatorController::kNoState) {
        LogWarning("ANIM: '" + GetObject().Path() + "': no state \"" + std::string(stateName) + "\" to play");
        return;
    }
    resting_ = false;
    // Before the first update no state has been entered, so there is nothing to exit; the first
    // Advance enters whichever state is set by then.
    if (!entered_) {
        current_ = {s};
        return;
    }
    // Remembered before the playheads are overwritten, so the hooks called below already see the
    // new state as current. Play(C) during a transition from A to B exits A, then B, then enters
    // C. Playing the current state again restarts it from 0, with its exit and enter hooks.
    const int left = current_.state;
    const int leftNext = next_.state;
    current_ = {s};
    next_ = {};
    transitionElapsed_ = 0;
    // A hook that calls Play itself bumps the serial again, and the calls still due here are
    // dropped in favour of the newer jump.
    const unsigned serial = ++playSerial_;
    Exit(left, 0);
    if (leftNext != AnimatorController::kNoState && serial == playSerial_) Exit(leftNext, 0);
    if (serial == playSerial_) Enter(s, 0);
}

void Animator::Enter(int state, float dt) {
    if (hooks_.empty()) return;
    const unsigned serial = playSerial_;
    auto& hooks = hooks_[static_cast<std::size_t>(state)];
    // Stops when a hook changes the playing states: if the second of three calls Play, the third
    // is not told of a state already left.
    for (std::size_t i = 0; i < hooks.size() && serial == playSerial_; ++i) hooks[i]->OnStateEnter(*this, dt);
}

void Animator::Exit(int state, float dt) {
    if (hooks_.empty()) return;
    const unsigned serial = playSerial_;
    auto& hooks = hooks_[static_cast<std::size_t>(state)];
    for (std::size_t i = 0; i < hooks.size() && serial == playSerial_; ++i) hooks[i]->OnStateExit(*this, dt);
}

void Animator::Update(int state, float dt) {
    if (hooks_.empty()) return;
    const unsigned serial = playSerial_;
    auto& hooks = hooks_[static_cast<std::size_t>(state)];
    for (std::size_t i = 0; i < hooks.size() && serial == playSerial_; ++i)
        hooks[i]->OnStateUpdate(*this, dt);
}

bool Animator::ConditionsHold(const AnimTransition& t) const {
    for (const AnimCondition& c : t.conditions) {
        const bool set = values_[static_cast<std::size_t>(c.parameter)] != 0;
        const bool isTrigger =
            controller_->Parameters()[static_cast<std::size_t>(c.parameter)].type == AnimParamType::Trigger;
        // A trigger condition asks only that the trigger is set and ignores c.value; a bool must
        // equal it. With no conditions the loop finds no objection and the exit time alone
        // decides.
        if (isTrigger ? !set : set != c.value) return false;
    }
    return true;
}

bool Animator::ExitTimePassed(const AnimTransition& t) const {
    if (!t.hasExitTime) return true;
    const AnimState& s = controller_->States()[static_cast<std::size_t>(current_.state)];
    // In lengths of the state and not wrapped: 2.5 seconds into a loop of 1 second is 2.5. The
    // builder makes sure the length is above zero.
    const float now = current_.time / s.length;
    if (s.loop && t.exitTime < 1) {
        // The exit point comes round once per loop: did the last advance carry the state past one?
        const float before = current_.previousTime / s.length;
        // The first exit point after the last advance began. With exitTime 0.25 and before 1.1 it
        // is 0.25 + floor(0.85) + 1 = 1.25, so now 1.3 passes and 1.2 does not. If the conditions
        // fail on that update, the chance returns a loop later.
        const float next = t.exitTime + std::max(0.0f, std::floor(before - t.exitTime) + 1);
        return next <= now;
    }
    // Here the point, once passed, stays passed; exit time 2 on a loop means after two full
    // rounds.
    return now >= t.exitTime;
}

void Animator::TryStartTransition(float dt) {
    // The conditions read only the parameters: unless a way out waits on the state's time, a try that found
    // nothing finds nothing again until a parameter or the playing state changes.
    if (transitionsRest_ && restSerial_ == playSerial_) return;
    // Transitions from any state come before the state's own, and within each list the first that
    // fits wins.
    for (const AnimTransition& t : controller_->AnyStateTransitions()) {
        if (!t.canTransitionToSelf && t.to == current_.state) continue;
        if (ConditionsHold(t) && ExitTimePassed(t)) return StartTransition(t, dt);
    }
    for (const AnimTransition& t : controller_->TransitionsFrom(current_.state))
        if (ConditionsHold(t) && ExitTimePassed(t)) return StartTransition(t, dt);
    transitionsRest_ = !controller_->WaitsOnTime(current_.state);
    restSerial_ = playSerial_;
}

void Animator::StartTransition(const AnimTransition& t, float dt) {
    // Only the triggers this transition tests are used up; others stay set, and bools keep their
    // value.
    for (const AnimCondition& c : t.conditions)
        if (controller_->Parameters()[static_cast<std::size_t>(c.parameter)].type == AnimParamType::Trigger)
            values_[static_cast<std::size_t>(c.parameter)] = 0;
    next_ = {t.to};
    transitionElapsed_ = 0;
    transitionDuration_ = t.duration;
    const unsigned serial = ++playSerial_;
    Enter(t.to, dt);
    // With no duration it completes before AdvanceStates moves the playheads, so the new state
    // plays this whole step unblended. If an enter hook jumped elsewhere, there is nothing left to
    // complete.
    if (serial == playSerial_ && t.duration <= 0) CompleteTransition(dt);
}

void Animator::CompleteTransition(float dt) {
    const int left = current_.state;
    // The destination keeps the time it played during the blend. The switch comes before the exit
    // hooks, which therefore see the new state as current.
    current_ = next_;
    next_ = {};
    transitionElapsed_ = 0;
    ++playSerial_;
    Exit(left, dt);
}

void Animator::AdvancePlayhead(Playhead& head, float step) {
    head.previousTime = head.time;
    head.time += step;
}

bool Animator::SendEvents(const Playhead& head) {
    const AnimState& s = controller_->States()[static_cast<std::size_t>(head.state)];
    if (s.events.empty()) return true;
    const float from = head.previousTime;
    const float to = head.time;
    const unsigned serial = playSerial_;
    for (const AnimEvent& e : s.events) {
        if (!s.loop) {
            // The span includes its start but not its end, so an event exactly on the border of
            // two updates is sent once, by the later one. At speed 0 the span is empty and nothing
            // is sent.
            if (e.time >= from && e.time < to) GetObject().SendAction(e.action);
        } else {
            // The event's first round at or after from. In a loop of 2 seconds with an event at
            // 0.5, a step from 3.9 to 4.6 gives 0.5 + 2 × ceil(1.7) = 4.5, which is sent; the
            // next, 6.5, is not.
            float at = e.time + s.length * std::max(0.0f, std::ceil((from - e.time) / s.length));
            // Rounding can leave the result just short of from, which would send the event a
            // second time.
            if (at < from) at += s.length;
            for (; at < to && serial == playSerial_; at += s.length) GetObject().SendAction(e.action);
        }
        if (serial != playSerial_) return false;
    }
    return true;
}

void Animator::Advance(float dt) {
    if (!controller_ || current_.state == AnimatorController::kNoState) return;
    // What the full update would do at rest, with the same arithmetic.
    if (resting_) return AdvancePlayhead(current_, dt * speed_);
    assert(!advancing_);
    advancing_ = true;
    // No copy of the graph's pointer to keep it alive: SetController refuses to run inside this update.
    AdvanceStates(dt);
    // An event may have destroyed the object (a bomb that blows up): its parts are going, nothing to pose.
    if (!GetObject().IsDestroying()) ApplyClips();
    advancing_ = false;
    // Worked out after the pose, so a state has been posed before updates start to skip it.
    resting_ = AtRest();
}

bool Animator::AtRest() const {
    // A transition that completes in this update has bumped the serial, so another full update
    // with a fresh try comes before the rest.
    return !IsInTransition() && transitionsRest_ && restSerial_ == playSerial_ && entered_ &&
           controller_->HoldsStill(current_.state) && !GetObject().IsDestroying();
}

void Animator::AdvanceStates(float dt) {
    if (!entered_) {
        // Set before the hooks run, so a Play from one of them exits this state and enters the
        // other properly.
        entered_ = true;
        Enter(current_.state, dt);
    }
    if (!IsInTransition()) TryStartTransition(dt);
    // Read after the try, so that a transition started there does not count as an outside jump.
    const unsigned serial = playSerial_;
    const bool blending = IsInTransition();
    // Speed scales the playheads and the blend, while hooks receive the plain dt.
    const float step = dt * speed_;
    AdvancePlayhead(current_, step);
    if (blending) {
        AdvancePlayhead(next_, step);
        transitionElapsed_ += step;
    }
    if (!SendEvents(current_) || (blending && !SendEvents(next_))) return;
    Update(current_.state, dt);
    if (serial != playSerial_) return;
    if (blending) Update(next_.state, dt);
    if (serial != playSerial_) return;
    // At speed 1, a duration of 0.25 with steps of 0.1 completes in the third update, at about
    // 0.3, counting the one that started it.
    if (blending && transitionElapsed_ >= transitionDuration_) CompleteTransition(dt);
}

float Animator::ClipTime(const Playhead& head) const {
    const AnimState& s = controller_->States()[static_cast<std::size_t>(head.state)];
    // The playhead runs on without limit, so 2.5 seconds in a loop of 1 second samples at 0.5,
    // while a state that does not loop holds at its length.
    if (s.loop) return std::fmod(head.time, s.length);
    return std::min(head.time, s.length);
}

void Animator::ApplyTrack(const ClipTrack& track, const AnimValue& value) {
    Object* target = track.path.empty() ? &GetObject() : GetObject().Find(track.path);
    const char* problem = target ? ApplyAnimValue(*target, track.property, value) : "no object at the path";
    if (!problem) return;
    // Path and property together: a failing colour and a failing sprite on the same child are
    // reported separately, but a track that later fails for another reason stays silent.
    const std::string key = track.path + "#" + std::to_string(static_cast<int>(track.property));
    if (std::find(missingPaths_.begin(), missingPaths_.end(), key) != missingPaths_.end()) return;
    missingPaths_.push_back(key);
    LogWarning("ANIM: '" + GetObject().Path() + "': clip track \"" + track.path + "\": " + problem);
}

void Animator::ApplyClips() {
    if (current_.state == AnimatorController::kNoState) return;
    const auto& states = controller_->States();
    const AnimationClip& from = states[static_cast<std::size_t>(current_.state)].clip;
    if (!IsInTransition()) {
        if (from.Empty()) return;  // a state at rest, most often: nothing to pose
        const float fromTime = ClipTime(current_);
        // Shared by all the tracks: each sample is applied before the next one overwrites it.
        AnimValue scratch;
        for (const ClipTrack& t : from.Tracks()) ApplyTrack(t, t.Sample(fromTime, scratch));
        return;
    }
    const float fromTime = ClipTime(current_);
    const AnimationClip& to = states[static_cast<std::size_t>(next_.state)].clip;
    const float toTime = ClipTime(next_);
    const float weight = transitionDuration_ > 0 ? transitionElapsed_ / transitionDuration_ : 1;
    auto match = [](const AnimationClip& clip, const ClipTrack& t) -> const ClipTrack* {
        for (const ClipTrack& o : clip.Tracks())
            if (o.property == t.property && o.path == t.path) return &o;
        return nullptr;
    };
    for (const ClipTrack& t : from.Tracks()) {
        const ClipTrack* other = match(to, t);
        // A track that only one of the clips has is applied at full strength, not faded. Nothing
        // restores a property that the new state's clip leaves alone; it keeps the last value
        // written.
        ApplyTrack(
            t, other ? BlendValues(t.Sample(fromTime), other->Sample(toTime), weight) : t.Sample(fromTime));
    }
    for (const ClipTrack& t : to.Tracks())
        if (!match(from, t)) ApplyTrack(t, t.Sample(toTime));
}

void Animator::OnCreate() {
    // The system is made with the first animator, so the systems keep their order in the frame.
    GetScene().System<AnimatorSystem>();
}

void Animator::OnEnable() {
    resting_ = false;  // posed again on its return, whatever changed meanwhile
    GetScene().System<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    // FindSystem may give null, in which case there is no system to leave.
    if (auto* system = GetScene().FindSystem<AnimatorSystem>()) system->Remove(*this);
}

void Animator::OnDestroy() {
    if (auto* system = GetScene().FindSystem<AnimatorSystem>()) system->Remove(*this);
}

}  // namespace platform
