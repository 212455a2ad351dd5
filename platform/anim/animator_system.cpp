#include "platform/anim/animator_system.h"

#include <algorithm>
#include <utility>

#include "platform/anim/animator.h"
#include "platform/core/creation_order.h"
#include "platform/core/reserve_more.h"

namespace platform {

AnimatorSystem::AnimatorSystem(Scene& /*scene*/) {}

void AnimatorSystem::Add(Animator& animator) {
    ending_ = false;  // the scene is in use again after an unload
    if (updating_) {
        joining_.push_back(&animator);
        return;
    }
    Insert(animator);
}

void AnimatorSystem::Insert(Animator& animator) {
    InsertInCreationOrder(animators_, &animator);
}

void AnimatorSystem::Reserve(std::size_t components) {
    ReserveMore(animators_, components);
}

void AnimatorSystem::Remove(Animator& animator) {
    // Each removal searches the list: a long level's thousands of animators would cost their square.
    if (ending_) return;
    std::erase(joining_, &animator);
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
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (!a || !a->IsStarted() || a->IsDestroying()) continue;
        const Object& o = a->GetObject();
        if (o.ActiveInHierarchy() && !o.IsDestroying()) a->Advance(dt);
    }
    updating_ = false;
    std::erase(animators_, nullptr);
    for (Animator* a : std::exchange(joining_, {})) Insert(*a);
}

std::size_t AnimatorSystem::Count() const {
    return joining_.size() + static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(),
                                                                    [](Animator* a) { return a; }));
}

void AnimatorSystem::SceneEnding() {
    ending_ = true;
    animators_.clear();
    joining_.clear();
}

}  // namespace platform
