#include "support/game_setup.h"

#include <cstdlib>

#include "content/register_content.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/storage/resources.h"

namespace bench {

void PrepareHeadlessGame() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SetLogToStderr(false);
    platform::Resources::SetAssetsRoot(PLUMMET_SOURCE_DIR "/Assets");
    platform::Screen::Configure(540, 960);
    content::RegisterContent();
}

}  // namespace bench
