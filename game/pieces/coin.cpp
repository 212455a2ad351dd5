/*
 * Dims the star while the menu is up and, when the player's ball touches it, counts it, spawns the
 * burst and destroys the pickup.
 */
#include "game/pieces/coin.h"

#include "game/common/ball_states.h"
#include "game/flow/main.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

void Coin::OnUpdate() {
    auto* sprite = GetObject().GetComponent<platform::SpriteRenderer>();
    if (!sprite || !main) return;
    const bool menuShown = main->menu && main->menu->GetObject().ActiveInHierarchy();
    // Written anew each frame, so full opacity returns by itself once the menu is gone.
    sprite->color.a = menuShown ? underMenuAlpha : 1;
}

void Coin::Touch(platform::Collider& other) {
    if (!other.GetObject().CompareTag(ball_tags::kPlayer)) return;
    if (main)
        main->SetNumStarsCollected(main->NumStarsCollected() + 1);
    else
        platform::LogWarning("PIECES: coin '" + GetObject().Path() +
                             "' has no game controller; the star is lost");
    platform::Scene& scene = GetScene();
    // The burst is a separate object placed in the scene, so it does not go with the pickup.
    if (coinSmash) scene.Instantiate(*coinSmash, GetObject().Position());
    scene.Destroy(GetObject());
}
