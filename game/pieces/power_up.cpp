/*
 * Hands the fire power-up to the Player on the given object, then destroys the pickup, even when
 * that object has no Player.
 */
#include "game/pieces/power_up.h"

#include "game/ball/player.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

void PowerUp::ApplyPowerUp(platform::Object& player) {
    if (type == Type::Fire) {
        if (auto* ball = player.GetComponent<Player>())
            ball->PowerUpFireBegin();
        else
            platform::LogWarning("PIECES: power-up '" + GetObject().Path() + "' applied to '" +
                                 player.Path() + "', which has no Player");
    }
    GetScene().Destroy(GetObject());
}
