/*
 * Turns an animation state change into a call on Main: the Player is looked up afresh on the
 * animated object at each entry, and a missing link only logs a warning.
 */
#include "game/ball/anim_player_win.h"

#include "game/ball/player.h"
#include "game/flow/main.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"

void AnimPlayerWin::OnStateEnter(platform::Animator& animator, float /*dt*/) {
    const Player* player = animator.GetObject().GetComponent<Player>();
    if (!player || !player->main) {
        platform::LogWarning(
            "BALL: '" + animator.GetObject().Path() +
            "' entered its winning state without a Player and its Main; the level is not completed");
        return;
    }
    player->main->CompleteLevel();
}
