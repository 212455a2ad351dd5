// The game's pictures, painted when first needed from signed-distance shapes (no image files in the
// repository) and registered with the platform's sprite registry under the names content and game code ask
// for:
//   balls      "ball_<skin>", "ball_<skin>_dead", "ball_<skin>_win" for each skin of SkinCatalogue()
//   pieces     "brick_standard", "brick_breakable", "brick_bomb", "brick_hinge", "brick_ghost",
//   "brick_moving",
//              "spike", "power_fire", "star", "finish_line", "explosion"
//   cannon     "cannon", "cannon_fire", "cannon_recoil", "cannon_45", "cannon_45_fire", "cannon_45_recoil",
//              "cannon_ball"
//   scenery    "sky_gradient", "sky_dawn", "sky_dusk", "sky_night", "cloud_1", "cloud_2", "cloud_3"
//   effects    "particle_circle", "particle_soft", "particle_square", "particle_star", "particle_shard",
//              "flash"
//   interface  "ui_button", "ui_panel", "ui_column", "ui_card", "ui_circle", "ui_bar", "ui_field", "ui_star",
//              "ui_sound_on", "ui_sound_off", "ui_gear", "ui_back", "ui_arrow", "ui_lock", "ui_play",
//              "ui_check", "ui_swipe", "ui_fingertip"
// World sprites are 128 pixels per world unit; interface sprites are sized in canvas units.
#pragma once

#include <string>
#include <vector>

namespace content {

// Draws and registers every sprite; later calls do nothing.
void RegisterArt();

namespace art {

inline constexpr float kWorldPixelsPerUnit = 128;

void RegisterBallArt();
void RegisterPieceArt();
void RegisterCannonArt();
void RegisterSceneryArt();
void RegisterEffectArt();
void RegisterInterfaceArt();

}  // namespace art
}  // namespace content
