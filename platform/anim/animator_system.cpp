/*
 * Keeps the animators in play sorted by creation order and advances the started ones once per
 * frame. Add only queues a handle; the next LateFrame merges the queue into the list before
 * walking it. Remove empties an entry instead of erasing it, so neither call, made from within an
 * Advance, shifts the entries being walked. Emptied places go at the next merge or at the end of
 * the pass.
 */
#include "platform/anim/animator_system.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/anim/animator.h"
#include "platform/core/reserve_more.h"

namespace platform {
namespace {

bool InPlay(const Animator& a) {
    return !a.IsDestroying() && a.GetObject().ActiveInHierarchy() && !a.GetObject().IsDestroying();
}

Animator* Resolve(Handle handle) {
    return static_cast<Animator*>(static_cast<Component*>(HandleTable::Get(handle)));
}

}  // namespace

AnimatorSystem::AnimatorSystem(Scene& /*scene*/) {}

void AnimatorSystem::Add(Animator& animator) {
    ending_ = false;  // the scene is in use again after an unload
    joining_.push_back(animator.SelfHandle());
}

// Binary search; it works across emptied places because an entry keeps its order after its
// animator is nulled.
std::vector<AnimatorSystem::Entry>::const_iterator AnimatorSystem::Find(std::uint32_t order) const {
    const auto at = std::lower_bound(animators_.begin(), animators_.end(), order,
                                     [](const Entry& e, std::uint32_t o) { return e.order < o; });
    return at != animators_.end() && at->order == order ? at : animators_.end();
}

bool AnimatorSystem::Listed(const Animator& animator) const {
    const auto at = Find(animator.CreationOrder());
    return at != animators_.end() && at->animator == &animator;
}

// An animator still waiting in joining_ has no entry to empty; Join drops it if it is out of play
// by then.
void AnimatorSystem::Remove(Animator& animator) {
    if (ending_) return;
    const auto at = Find(animator.CreationOrder());
    if (at == animators_.end() || at->animator != &animator) return;
    animators_[static_cast<std::size_t>(at - animators_.begin())].animator = nullptr;
    holes_ = true;
}

void AnimatorSystem::Reserve(std::size_t components) {
    ReserveMore(animators_, components);
}

void AnimatorSystem::Join() {
    if (joining_.empty()) return;
    std::vector<Entry> fresh;
    for (Handle h : std::exchange(joining_, {}))
        if (Animator* a = Resolve(h); a && InPlay(*a) && !Listed(*a))
            fresh.push_back({a->CreationOrder(), a});
    std::sort(fresh.begin(), fresh.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    // An animator enabled, disabled and enabled again between two passes is queued twice; the sort
    // has put both entries side by side.
    fresh.erase(std::unique(fresh.begin(), fresh.end(),
                            [](const Entry& a, const Entry& b) { return a.order == b.order; }),
                fresh.end());
    merged_.clear();
    merged_.reserve(animators_.size() + fresh.size());
    // An empty place and its animator come back have the same order: the animator takes it.
    std::merge(animators_.begin(), animators_.end(), fresh.begin(), fresh.end(), std::back_inserter(merged_),
               [](const Entry& a, const Entry& b) { return a.order < b.order; });
    // Places 3, 5 (empty) and 8 with joiners 5 and 9 merge to 3, 5 (empty), 5, 8, 9; this leaves
    // 3, 5, 8, 9.
    std::erase_if(merged_, [](const Entry& e) { return !e.animator; });
    // The old list's storage stays in merged_ for the next join to reuse.
    animators_.swap(merged_);
    holes_ = false;
}

void AnimatorSystem::LateFrame(float dt) {
    Join();
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i].animator;
        if (!a || !a->IsStarted() || a->IsDestroying()) continue;
        const Object& o = a->GetObject();
        if (o.ActiveInHierarchy() && !o.IsDestroying()) a->Advance(dt);
    }
    if (holes_) std::erase_if(animators_, [](const Entry& e) { return !e.animator; });
    holes_ = false;
}

std::size_t AnimatorSystem::Count() const {
    std::size_t n = static_cast<std::size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](const Entry& e) { return e.animator; }));
    std::vector<const Animator*> joining;
    // Applies the same tests as Join but leaves the queue alone; duplicates are then removed by
    // pointer.
    for (Handle h : joining_)
        if (const Animator* a = Resolve(h); a && InPlay(*a) && !Listed(*a)) joining.push_back(a);
    std::sort(joining.begin(), joining.end());
    return n + static_cast<std::size_t>(std::unique(joining.begin(), joining.end()) - joining.begin());
}

void AnimatorSystem::SceneEnding() {
    ending_ = true;
    animators_.clear();
    joining_.clear();
    holes_ = false;
}

}  // namespace platform
