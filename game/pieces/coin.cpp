#include "game/pieces/coin.h"

#include "game/common/ball_states.h"
#include "game/flow/main.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"

void Coin::Touch(platform::Collider& other) {
    if (!other.GetObject().CompareTag(ball_tags::kPlayer)) return;
    if (main)
        main->SetNumStarsCollected(main->NumStarsCollected() + 1);
    else
        platform::LogWarning("PIECES: coin '" + GetObject().Path() +
                             "' has no game controller; the star is lost");
    platform::Scene& scene = GetScene();
    if (coinSmash) scene.Instantiate(*coinSmash, GetObject().Position());
    scene.Destroy(GetObject());
}
