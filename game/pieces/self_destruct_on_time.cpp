/*
 * Schedules the object's destruction when it starts; the action "SelfDestruct" can bring the end
 * forward.
 */
#include "game/pieces/self_destruct_on_time.h"

#include "platform/core/scene.h"

void SelfDestructOnTime::OnStart() {
    GetScene().Destroy(GetObject(), timer);
}

void SelfDestructOnTime::OnAction(std::string_view name) {
    if (name == "SelfDestruct") SelfDestruct();
}

void SelfDestructOnTime::SelfDestruct() {
    GetScene().Destroy(GetObject());
}
