/*
 * Keeps a non-owning list of animator pointers and advances the eligible ones once per frame.
 * While a pass runs, Remove only blanks its entry, so the indices LateFrame is walking stay valid;
 * the end of the pass sweeps the blanks out.
 */
#include "platform/anim/animator_system.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/core/reserve_more.h"

namespace platform {

AnimatorSystem::AnimatorSystem(Scene& /*scene*/) {}

void AnimatorSystem::Add(Animator& animator) {
    animators_.push_back(&animator);
}

void AnimatorSystem::Reserve(std::size_t components) {
    ReserveMore(animators_, components);
}

void AnimatorSystem::Remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    if (updating_) {
        *it = nullptr;
    } else {
        animators_.erase(it);
    }
}

void AnimatorSystem::LateFrame(float dt) {
    updating_ = true;
    // Indexing against a fresh size() survives an Add made from inside Advance, which may
    // reallocate the vector and would invalidate an iterator.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (!a || !a->IsStarted() || a->IsDestroying()) continue;
        const Object& o = a->GetObject();
        if (o.ActiveInHierarchy() && !o.IsDestroying()) a->Advance(dt);
    }
    updating_ = false;
    std::erase(animators_, nullptr);
}

std::size_t AnimatorSystem::Count() const {
    return static_cast<std::size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

}  // namespace platform
