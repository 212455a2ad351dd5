#include "tools/level_designer/play_scene.h"

#include <algorithm>

#include "content/scenes/main_scene.h"
#include "content/ui/ui_kit.h"
#include "game/ball/player.h"
#include "game/common/ball_states.h"
#include "game/common/saved_keys.h"
#include "game/flow/main.h"
#include "game/levelgen/level_generation.h"
#include "game/levelgen/levels.h"
#include "game/services/pelm_ads_banner.h"
#include "platform/core/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "tools/level_designer/level_designer_scene.h"

void ReturnToDesigner::OnUpdate() {
    const auto* ball = player ? player->GetComponent<Player>() : nullptr;
    const double now = GetScene().Clock().time;
    if (ended_ < 0 && ball && (ball->IsIn(ball_states::kDeath) || ball->IsIn(ball_states::kWin)))
        ended_ = static_cast<float>(now);
    if (ended_ >= 0 && now - ended_ >= delay) Return();
}

void ReturnToDesigner::Return() {
    DesignerSession::Current().play.reset();
    GetScene().RequestLoad(kLevelDesignerScene);
}

std::int32_t FirstOrdinaryLevel(const LevelTierDataSet& tier) {
    const std::int64_t level = 2 * static_cast<std::int64_t>(tier.levelRangeFirst) - 1;
    return static_cast<std::int32_t>(std::max<std::int64_t>(level, 1));
}

void BuildDesignerMain(platform::Scene& scene) {
    const auto& play = DesignerSession::Current().play;
    if (play) {
        // The table is the designer's for this play: Main's lookups and the generator read this record, and a
        // retry starts again from it.
        Levels::UseTable({play->tier});
        platform::Preferences::Instance().SetInt(saved_keys::kCurrentLevel, FirstOrdinaryLevel(play->tier));
    }
    content::BuildMainScene(scene);
    if (!play) return;
    platform::Object* game = scene.Find("Game");
    auto* generation = game ? game->GetComponent<LevelGeneration>() : nullptr;
    auto* main = game ? game->GetComponent<Main>() : nullptr;
    if (!generation || !main) return;
    generation->levelSeed = play->seed;
    generation->easyDict = generation->mediumDict = generation->hardDict = ProfileScalers(play->profile);
    // A design play shows no banner: the strip would cover the way back at the foot of the screen and stay
    // over the designer's own screen afterwards (nothing hides a banner once shown).
    if (auto* banner = scene.FindComponent<PelmAdsBanner>()) banner->GetObject().RemoveComponent(*banner);
    auto& back = game->AddComponent<ReturnToDesigner>();
    back.player = main->player;
    // A ball resting on a brick never ends the run: the way back is also a button.
    if (platform::Object* canvas = scene.Find("Canvas")) {
        auto& button = content::ui::TextButton(scene, "BackToDesigner", *canvas, {-400, -880}, {220, 90},
                                               "Designer", platform::Color::Bytes(150, 160, 185));
        button.AddClickAction([self = platform::Ref<ReturnToDesigner>(back)] {
            if (self) self->Return();
        });
    }
}
