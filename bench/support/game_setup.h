// The start-up every game benchmark shares: SDL's dummy drivers, a quiet log, the source tree's assets, the
// default window size, and the game's art, sounds and scenes.
#pragma once

namespace bench {

void PrepareHeadlessGame();

}  // namespace bench
