/*
 * Builds the ball's two animator graphs out of named states, timed clips and transitions. The
 * ball's graph passes through level generation to the menu, then moves between falling, bouncing
 * and the two power states on triggers, with timed states falling back to "NormalFalling" by
 * themselves. Winning and dying cut in from other states. The sprite's graph runs separately on
 * its own trigger, so a squash does not depend on the ball's state.
 */
#include "content/anim/ball_graphs.h"

#include "content/prefabs/effects.h"
#include "game/ball/anim_player_win.h"
#include "game/ball/death_beat_anim.h"
#include "game/ball/power_up_fire_falling_anim.h"

namespace content {

namespace {

// Lengths of the timed ball states, in seconds.
constexpr float kBounceSeconds = 0.25f;
constexpr float kInvincibleSeconds = 1.2f;
constexpr float kFireSeconds = 2.5f;

}  // namespace

std::shared_ptr<const platform::AnimatorController> BallGraph() {
    platform::AnimatorBuilder b("Ball");
    b.Bool("LevelGenerated").Bool("Win");
    for (const char* t : {"Bounce", "Invincible", "PowerUpFireBegin", "Die", "Restart"}) b.Trigger(t);

    // The flames show in the fire state alone.
    auto flames = [](bool on) { return platform::AnimationClip().Active(kFireChild, {{0, on}}); };
    // Win and Death can cut the fire state short, so each state puts the flames out itself instead
    // of relying on the fire state to end cleanly.
    b.State("LevelGeneration", 0.05f).Clip(flames(false));
    b.State("WaitingForLevelGeneration", 1, true).Clip(flames(false));
    b.State("Menu", 1, true).Clip(flames(false));
    b.State("NormalFalling", 1, true).Clip(flames(false));
    b.State("Bouncing", kBounceSeconds).Clip(flames(false));
    b.State("Invincible", kInvincibleSeconds).Clip(flames(false));
    b.State("PowerUpFireFalling", kFireSeconds).Clip(flames(true)).Hook<PowerUpFireFallingAnim>();
    b.State("Death", 1, true)
        .Clip(flames(false))
        .Hook<DeathBeatAnim>(DeathBeatAnim::Settings{.burstTemplate = kDeathBurst});
    b.State("Win", 1, true).Clip(flames(false)).Hook<AnimPlayerWin>();
    b.DefaultState("LevelGeneration");

    // Winning and dying take the ball from wherever it is; neither restarts itself.
    b.AnyStateTransition("Win").IfBool("Win").CanTransitionToSelf(false);
    // "Win" has no exit of its own, so this is the one way out of it; "Death" is left by
    // "Restart", or by the win bool.
    b.AnyStateTransition("Death").IfTrigger("Die").CanTransitionToSelf(false);

    b.Transition("LevelGeneration", "WaitingForLevelGeneration").ExitTime(1);
    b.Transition("WaitingForLevelGeneration", "Menu").IfBool("LevelGenerated");
    // The fire power-up wins over the invincibility trigger it sets alongside.
    for (const char* from : {"Menu", "NormalFalling", "Bouncing", "Invincible"})
        b.Transition(from, "PowerUpFireFalling").IfTrigger("PowerUpFireBegin");
    for (const char* from : {"Menu", "NormalFalling", "Bouncing"})
        b.Transition(from, "Invincible").IfTrigger("Invincible");
    for (const char* from : {"Menu", "NormalFalling", "Invincible"})
        b.Transition(from, "Bouncing").IfTrigger("Bounce");
    b.Transition("Bouncing", "NormalFalling").ExitTime(1).Duration(0.05f);
    b.Transition("Invincible", "NormalFalling").ExitTime(1);
    // Neither a bounce nor the invincibility trigger leads out of the fire state, so it burns its
    // full 2.5 seconds unless a win or a death ends it.
    b.Transition("PowerUpFireFalling", "NormalFalling").ExitTime(1);
    b.Transition("Death", "NormalFalling").IfTrigger("Restart");
    return b.Build();
}

std::shared_ptr<const platform::AnimatorController> BallSpriteGraph() {
    platform::AnimatorBuilder b("PlayerSprite");
    b.Trigger("SpriteBounce");
    b.State("Idle", 1, true);
    auto& squash = b.State("Squash", 0.24f);
    // Wide and flat at 0.06 s, slightly tall at 0.16 s, then exactly 1 again, so "Idle" needs no
    // clip to restore the scale.
    squash.Clip(platform::AnimationClip().Scale(
        "", {{0, {1, 1, 1}}, {0.06f, {1.25f, 0.75f, 1}}, {0.16f, {0.9f, 1.1f, 1}}, {0.24f, {1, 1, 1}}}));
    b.AnyStateTransition("Squash").IfTrigger("SpriteBounce");
    b.Transition("Squash", "Idle").ExitTime(1);
    return b.Build();
}

}  // namespace content
