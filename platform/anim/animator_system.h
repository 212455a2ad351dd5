// AnimatorSystem: the scene's list of the animators in play. Animators join it when they are enabled (their
// object becomes active) and leave it when they are disabled or destroyed, so an animator whose object is
// out of play costs nothing per frame; once per frame, after the timed tasks, LateFrame updates every
// started animator of the list, in creation order. An animator that joins waits for the next pass (one that
// joins during a pass, by an event or a hook, for the pass after); the joiners go into the list in one go,
// and one that leaves leaves at once, its place swept at the pass's end, so a long level's thousands of far
// pieces going out of play or back cost one pass over the list, not one each.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/handle.h"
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

    // The animators in play, those waiting to join included.
    [[nodiscard]] std::size_t Count() const;

private:
    struct Entry {
        std::uint32_t order;  // the animator's creation order, kept so that a place left is still in order
        Animator* animator;   // null once it left
    };
    // The listed animator, or an empty place, at that creation order; the end when there is none.
    [[nodiscard]] std::vector<Entry>::const_iterator Find(std::uint32_t order) const;
    [[nodiscard]] bool Listed(const Animator& animator) const;
    // The joiners still in play into the list, in one pass.
    void Join();

    std::vector<Entry> animators_;  // in creation order
    std::vector<Handle> joining_;   // to join at the next pass, if still in play then
    std::vector<Entry> merged_;     // the list being joined
    bool holes_ = false;            // a place was left since the last sweep
    bool ending_ = false;           // the scene is unloading: removals are moot
};

}  // namespace platform
