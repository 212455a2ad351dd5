/*
 * Runs the six groups of drawing routines inside a static local's initialiser, which C++ executes
 * once even across threads.
 */
#include "content/art/art.h"

namespace content {

void RegisterArt() {
    static const bool done = [] {
        art::RegisterBallArt();
        art::RegisterPieceArt();
        art::RegisterCannonArt();
        art::RegisterSceneryArt();
        art::RegisterEffectArt();
        art::RegisterInterfaceArt();
        return true;
    }();
    static_cast<void>(done);
}

}  // namespace content
