// The skin shop's three slot templates (locked, unlocked, selected), each a panel 400 × 300 canvas units with
// the ball's picture "Sprite" and, where a click does something, a "Button" over the whole slot; the locked
// one shows the price in "Button/StarCount" and a lock, the selected one a tick.
#pragma once

namespace platform {
class Object;
class Scene;
}  // namespace platform

namespace content {

struct SkinSlotTemplates {
    platform::Object* locked;
    platform::Object* unlocked;
    platform::Object* selected;
};

SkinSlotTemplates MakeSkinSlotTemplates(platform::Scene& scene);

}  // namespace content
