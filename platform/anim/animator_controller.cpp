/*
 * Records states, parameters and transitions by name and turns them into the constant graph that
 * animators share. The builder's calls only store what they are given; checking waits for Build,
 * so a transition may name a state or parameter added later. Build settles parameters and states
 * first, because transitions are resolved to indexes into both, and then works out per state what
 * lets an animator skip work. Bad input does not stop it: the item is left out or corrected with a
 * warning. The per-state lists run parallel to states_.
 */
#include "platform/anim/animator_controller.h"

#include <algorithm>

#include "platform/core/log.h"

namespace platform {

// The index also serves the per-state lists, here and in the animator. BuildStates calls this on
// the half-built graph to spot repeated names.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return kNoState;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorBuilder::StateDef& AnimatorBuilder::StateDef::Clip(AnimationClip c) {
    clip = std::move(c);
    return *this;
}

AnimatorBuilder::StateDef& AnimatorBuilder::StateDef::Event(float time, std::string action) {
    // The time is checked only in BuildStates, once the state's length is final.
    events.push_back({time, std::move(action)});
    return *this;
}

AnimatorBuilder::StateDef& AnimatorBuilder::StateDef::Hook(std::shared_ptr<const StateHook> hook) {
    // A prototype that each animator clones for itself. Null is accepted here and dropped in
    // BuildStates.
    hooks.push_back(std::move(hook));
    return *this;
}

AnimatorBuilder::TransitionDef& AnimatorBuilder::TransitionDef::IfTrigger(std::string trigger) {
    // The true is never compared, since the animator only asks whether a trigger is set.
    // Conditions add up, and all must hold.
    conditions.push_back({std::move(trigger), true});
    return *this;
}

AnimatorBuilder::TransitionDef& AnimatorBuilder::TransitionDef::IfBool(std::string parameter, bool value) {
    conditions.push_back({std::move(parameter), value});
    return *this;
}

AnimatorBuilder::TransitionDef& AnimatorBuilder::TransitionDef::ExitTime(float fraction) {
    hasExitTime = true;
    // A fraction of the source state's length: 0.5 on a state of 2 seconds means 1 second in.
    exitTime = fraction;
    return *this;
}

AnimatorBuilder::TransitionDef& AnimatorBuilder::TransitionDef::Duration(float seconds) {
    duration = seconds;
    return *this;
}

AnimatorBuilder::TransitionDef& AnimatorBuilder::TransitionDef::CanTransitionToSelf(bool allowed) {
    // The animator reads this only for transitions from any state; a state's own transition to
    // itself is not held back by it.
    canTransitionToSelf = allowed;
    return *this;
}

AnimatorBuilder::AnimatorBuilder(std::string name) : name_(std::move(name)) {}

AnimatorBuilder& AnimatorBuilder::Bool(std::string name, bool initial) {
    parameters_.push_back({std::move(name), AnimParamType::Bool, initial});
    return *this;
}

AnimatorBuilder& AnimatorBuilder::Trigger(std::string name) {
    parameters_.push_back({std::move(name), AnimParamType::Trigger, false});
    return *this;
}

AnimatorBuilder::StateDef& AnimatorBuilder::State(std::string name, float lengthSeconds, bool loop) {
    states_.push_back({});
    StateDef& s = states_.back();
    s.name = std::move(name);
    s.length = lengthSeconds;
    s.loop = loop;
    return s;
}

AnimatorBuilder::TransitionDef& AnimatorBuilder::Transition(std::string from, std::string to) {
    transitions_.push_back({});
    TransitionDef& t = transitions_.back();
    t.from = std::move(from);
    t.to = std::move(to);
    return t;
}

AnimatorBuilder::TransitionDef& AnimatorBuilder::AnyStateTransition(std::string to) {
    // An empty source name is the mark for any state, which Resolve and Build test for.
    return Transition("", std::move(to));
}

AnimatorBuilder& AnimatorBuilder::DefaultState(std::string name) {
    defaultState_ = std::move(name);
    return *this;
}

void AnimatorBuilder::Warn(std::string_view message) const {
    LogWarning("ANIM: controller \"" + name_ + "\": " + std::string(message));
}

void AnimatorBuilder::BuildStates(AnimatorController& c) const {
    for (const StateDef& def : states_) {
        // The first of two states with one name is kept, and transitions naming it lead there.
        if (c.FindState(def.name) != AnimatorController::kNoState) {
            Warn("second state named \"" + def.name + "\" left out");
            continue;
        }
        // Copied, not moved: Build is const and leaves the builder's definitions as they were.
        AnimState s{def.name, def.length, def.loop, def.clip, def.events, def.hooks};
        // Written as a negation so that NaN is caught along with zero and negative lengths. The
        // animator divides by the length, and the events below are fitted to the corrected value.
        if (!(s.length > 0)) {
            Warn("state \"" + def.name + "\" has no positive length; 1 second is used");
            s.length = 1;
        }
        for (AnimEvent& e : s.events) {
            if (e.time >= 0 && e.time <= s.length) continue;
            Warn("event \"" + e.action + "\" of state \"" + def.name +
                 "\" lies outside the state; moved into it");
            // In a state of 2 seconds, an event at 2.5 moves to 2 and one at -1 moves to 0.
            e.time = Clamp(e.time, 0, s.length);
        }
        // Events at the same time keep the order they were added in, which is the order they are
        // sent in.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
        // Before hasHooks_ is worked out and before any animator calls Clone on the entries.
        std::erase(s.hooks, nullptr);
        c.hasHooks_ = c.hasHooks_ || !s.hooks.empty();
        c.states_.push_back(std::move(s));
    }
}

bool AnimatorBuilder::Resolve(const TransitionDef& def, const AnimatorController& c,
                              AnimTransition& out) const {
    const std::string what = "transition " +
                             (def.from.empty() ? std::string("from any state") : "\"" + def.from + "\"") +
                             " to \"" + def.to + "\"";
    out.to = c.FindState(def.to);
    if (out.to == AnimatorController::kNoState ||
        (!def.from.empty() && c.FindState(def.from) == AnimatorController::kNoState)) {
        Warn(what + " names a missing state; left out");
        return false;
    }
    for (const auto& cond : def.conditions) {
        const int p = c.FindParameter(cond.parameter);
        if (p < 0) {
            Warn(what + " tests a missing parameter \"" + cond.parameter + "\"; left out");
            return false;
        }
        out.conditions.push_back({p, cond.value});
    }
    // With neither, nothing would hold it back and it would fire at the first try.
    if (out.conditions.empty() && !def.hasExitTime) {
        Warn(what + " has neither conditions nor an exit time; left out");
        return false;
    }
    out.hasExitTime = def.hasExitTime;
    // Negative values become 0; a duration of 0 means the switch completes as it starts.
    out.exitTime = std::max(def.exitTime, 0.0f);
    out.duration = std::max(def.duration, 0.0f);
    out.canTransitionToSelf = def.canTransitionToSelf;
    return true;
}

std::shared_ptr<const AnimatorController> AnimatorBuilder::Build() const {
    auto c = std::make_shared<AnimatorController>();
    c->name_ = name_;
    for (const AnimParameter& p : parameters_) {
        if (c->FindParameter(p.name) >= 0) {
            Warn("second parameter named \"" + p.name + "\" left out");
            continue;
        }
        c->parameters_.push_back(p);
    }
    BuildStates(*c);
    // Sized once the states are final, so even a state with no way out has its own, empty list.
    c->transitions_.resize(c->states_.size());
    for (const TransitionDef& def : transitions_) {
        AnimTransition t;
        // A failed Resolve may have filled t in part; it is dropped here.
        if (!Resolve(def, *c, t)) continue;
        if (def.from.empty()) {
            // The order of declaration is kept and decides which transition wins when several
            // could fire.
            c->anyState_.push_back(std::move(t));
        } else {
            c->transitions_[static_cast<std::size_t>(c->FindState(def.from))].push_back(std::move(t));
        }
    }
    const auto timed = [](const std::vector<AnimTransition>& ts) {
        return std::any_of(ts.begin(), ts.end(), [](const AnimTransition& t) { return t.hasExitTime; });
    };
    // One timed transition from any state marks every state, since it is tried from each of them.
    // A marked state has to be checked again as its time moves on.
    for (const auto& from : c->transitions_) c->timed_.push_back(timed(from) || timed(c->anyState_) ? 1 : 0);
    for (const AnimState& s : c->states_) {
        const auto& tracks = s.clip.Tracks();
        // A track with one key gives the same value at any time, and a clip without tracks passes
        // too. Events and hooks rule a state out because they need the full update.
        const bool oneKey =
            std::all_of(tracks.begin(), tracks.end(), [](const ClipTrack& t) { return t.keys.size() == 1; });
        c->still_.push_back(oneKey && s.events.empty() && s.hooks.empty() ? 1 : 0);
    }
    // The graph is returned even without states, so the caller gets a warning and not a null
    // pointer.
    if (c->states_.empty()) {
        Warn("has no states");
    } else if (defaultState_.empty()) {
        c->defaultState_ = 0;
    } else {
        c->defaultState_ = c->FindState(defaultState_);
        if (c->defaultState_ == AnimatorController::kNoState) {
            Warn("default state \"" + defaultState_ + "\" is missing; the first state is used");
            c->defaultState_ = 0;
        }
    }
    return c;
}

}  // namespace platform
