/*
 * Sends the credits scene back to the main scene when its back button is clicked; without a button
 * it only logs a warning.
 */
#include "game/frontend/attribution_scene.h"

#include "game/common/scene_names.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

void AttributionScene::OnStart() {
    if (!backButton) {
        platform::LogWarning("ATTRIBUTION: '" + GetObject().Path() + "' has no back button");
        return;
    }
    backButton->AddClickAction([&scene = GetScene()] { scene.RequestLoad(scene_names::kMain); });
}
