/*
 * Assembles the gameplay scene in one pass and joins its parts by plain pointers and references.
 * The order follows from what each step takes: the controller and generator exist before anything
 * is hung on them, the skins come before the ball, the ball before the camera, and the camera
 * before the sky and the HUD. The templates only wait to be copied.
 */
#include "content/scenes/main_scene.h"

#include "content/prefabs/ball.h"
#include "content/prefabs/effects.h"
#include "content/prefabs/pieces.h"
#include "content/prefabs/scenery.h"
#include "content/skins/skin_table.h"
#include "content/sound/sounds.h"
#include "content/ui/hud.h"
#include "game/common/scene_names.h"
#include "game/flow/main.h"
#include "game/levelgen/level_generation.h"
#include "game/pieces/view_sleep.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"

namespace content {

void BuildMainScene(platform::Scene& scene) {
    platform::Object& game = scene.CreateObject("Game");
    auto& main = game.AddComponent<Main>();
    auto& generation = game.AddComponent<LevelGeneration>();
    game.AddComponent<ViewSleep>();

    platform::Object& sounds = scene.CreateObject("Sounds", &game);
    main.cannon =
        &scene.CreateObject("Confetti", &sounds).AddComponent<platform::AudioSource>(sound::kConfetti);
    main.partyHorn =
        &scene.CreateObject("PartyHorn", &sounds).AddComponent<platform::AudioSource>(sound::kPartyHorn);
    main.PREFAB_PS_CONFETTI = &MakeConfettiTemplate(scene);
    // The result is dropped on purpose: this template is looked up by its name, kDeathBurst, so it
    // only has to exist in the scene.
    MakeDeathBurstTemplate(scene);
    main.levelComplete = &MakeFinishLineTemplate(scene);

    SkinSelector& skins = BuildSkinTable(scene);
    // One debris template serves both the ball and the bricks, so it is kept here until
    // MakePieceTemplates takes it at the end.
    platform::Object& debris = MakeExplosionTemplate(scene);
    platform::Object& ball =
        MakeBall(scene, main, skins, {&MakeSplashTemplate(scene), &debris, &MakeReviveBurstTemplate(scene)});
    main.player = &ball;
    platform::Object& camera = MakeCamera(scene, main, ball);
    MakeSky(scene, camera, main);
    MakeStartPad(scene);
    BuildHud(scene, camera, main);
    MakePieceTemplates(scene, generation, MakeStarBurstTemplate(scene), debris);
}

void RegisterMainScene() {
    platform::SceneRegistry::Register(scene_names::kMain, BuildMainScene);
}

}  // namespace content
