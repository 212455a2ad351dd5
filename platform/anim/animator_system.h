// AnimatorSystem: the scene's list of animators. Animators join it when they are created and leave it when
// they are destroyed; once per frame, after the timed tasks, LateFrame updates every started animator whose
// object is active, in creation order. Animators created during that pass (by an event or a hook) wait for
// their start.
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

    [[nodiscard]] std::size_t Count() const;

private:
    std::vector<Animator*> animators_;  // null where one left during a pass
    bool updating_ = false;
};

}  // namespace platform
