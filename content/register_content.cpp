/*
 * Fills the platform's registries at start-up, the art and sounds first and then the scenes that
 * draw on them.
 */
#include "content/register_content.h"

#include "content/art/art.h"
#include "content/scenes/attribution_scene.h"
#include "content/scenes/demo_scene.h"
#include "content/scenes/icon_scene.h"
#include "content/scenes/main_scene.h"
#include "content/scenes/showcase_scene.h"
#include "content/scenes/skin_selection_scene.h"
#include "content/sound/sounds.h"

namespace content {

void RegisterContent() {
    RegisterArt();
    sound::RegisterSounds();
    RegisterMainScene();
    RegisterAttributionScene();
    RegisterSkinSelectionScene();
    RegisterDemoScene();
    RegisterShowcaseScene();
    // This registers the art a second time, so RegisterArt has to bear repeated calls.
    RegisterIconScene();
}

}  // namespace content
