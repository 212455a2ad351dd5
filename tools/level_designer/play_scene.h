// The designer's play of a level: the game's own "Main" scene, built by the game's own builder, then given
// the designer's tier as the whole tier table, its profile for every answer of the tuning question, and its
// seed for the level's draws, so the level played is the level the preview shows. When the run ends (the ball
// dies or wins) ReturnToDesigner goes back to the designer a moment later.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "tools/level_designer/designer_session.h"

namespace platform {
class Scene;
}

class ReturnToDesigner : public platform::ComponentOf<ReturnToDesigner> {
public:
    platform::Ref<platform::Object> player;  // the ball
    float delay = 2;                         // seconds between the end of the run and the designer

    [[nodiscard]] const char* TypeName() const override { return "ReturnToDesigner"; }
    void OnUpdate() override;
    // Back to the designer now.
    void Return();

private:
    float ended_ = -1;  // game time the run ended, -1 while it goes on
};

// The first level of the tier's range that is built from a tier (an odd level), 1 when the range starts
// below 1.
std::int32_t FirstOrdinaryLevel(const LevelTierDataSet& tier);

// Builds "Main" as the game does; with a pending play, makes it that play.
void BuildDesignerMain(platform::Scene& scene);
