/*
 * Puts the star icon, the number, the animator and the Stars component together under one
 * "StarCounter" object. Stars writes to the label through numStarsText, so the label is made first
 * and its address handed over; both live in the same object tree.
 */
#include "content/ui/star_counter.h"

#include "content/anim/hud_graphs.h"
#include "content/ui/ui_kit.h"
#include "game/frontend/stars.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/ui/label.h"

namespace content {

Stars& BuildStarCounter(platform::Scene& scene, platform::Object& parent, platform::Vec2 position) {
    platform::Object& counter = ui::Rect(scene, "StarCounter", parent, position, {240, 90});
    ui::Picture(scene, "Icon", counter, {-70, 0}, {76, 76}, "ui_star");
    auto& count = ui::Number(scene, "Count", counter, {40, 0}, {150, 90}, 52);
    count.horizontal = platform::HorizontalAlign::Left;
    counter.AddComponent<platform::Animator>(StarCounterGraph());
    auto& stars = counter.AddComponent<Stars>();
    stars.numStarsText = &count;
    return stars;
}

}  // namespace content
