// PieceIndex: the objects of a running "Main" scene that hold a box collider, for a reader that looks every
// frame at those near a stretch of height (the autopilot, ahead of the ball) and must not pay for the rest
// of a long level. In this game a piece moves only through a body: one with no body at or above it stays at
// the height it entered play at, so those are kept in order of that height and only the ones inside the
// stretch are looked at; the others (moving and hinged bricks, what rides on them, cannon balls) are looked
// at every time. New objects are caught up with as ComponentHolders does (component_holders.h); destroyed
// ones drop out as they are met.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/autopilot/component_holders.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

class PieceIndex {
public:
    // Calls visit(object) in creation order for every live holder whose height may lie in [low, high] (the
    // caller still reads it: the moving ones are offered wherever they are).
    template <class Visit>
    void ForEachNear(const platform::Scene& scene, float low, float high, Visit&& visit) {
        Gather(scene, low, high);
        for (platform::Object* object : near_) visit(*object);
    }

private:
    struct Still {
        float y;
        std::uint64_t serial;
        platform::Ref<platform::Object> object;
    };
    void CatchUp(const platform::Scene& scene);
    // Fills near_ with the holders that may lie in [low, high], in creation order.
    void Gather(const platform::Scene& scene, float low, float high);

    UnseenObjects unseen_;
    std::vector<Still> still_;                             // by height, then creation order
    std::vector<platform::Ref<platform::Object>> moving_;  // creation order
    std::vector<platform::Object*> near_;
};
