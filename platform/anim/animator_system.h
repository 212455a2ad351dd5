// AnimatorSystem: the scene's list of the animators in play. Animators join it when they are enabled (their
// object becomes active) and leave it when they are disabled or destroyed, so an animator whose object is
// out of play costs nothing per frame; once per frame, after the timed tasks, LateFrame updates every
// started animator of the list, in creation order. Animators that join during that pass (by an event or a
// hook) wait for the next.
#pragma once

#include <vector>

#include "platform/core/scene.h"

namespace platform {

class Animator;

class AnimatorSystem : public SceneSystem {
public:
    explicit AnimatorSystem(Scene& scene);

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Reserve(std::size_t components) override;
    void LateFrame(float dt) override;
    // The scene is unloading: the list goes at once, not animator by animator.
    void SceneEnding() override;

    [[nodiscard]] std::size_t Count() const;

private:
    void Insert(Animator& animator);

    std::vector<Animator*> animators_;  // in creation order; null where one left during a pass
    std::vector<Animator*> joining_;    // joined during a pass
    bool updating_ = false;
    bool ending_ = false;  // the scene is unloading: removals are moot
};

}  // namespace platform
