// PlayLevel: the autopilot plays one level of a given tier headless, in this process, and says how it went.
// It is how the level designer tells how hard a tier plays: call it per profile and skill over many seeds.
//
//     LevelOutcome t = PlayLevel(tier, "hard", seed);      // tries = 3, skill perfect
//     t.finished   the finish line was reached within the tries
//     t.tries      tries played
//     t.deaths     deaths over all tries (at most tries), t.deathsBy the same by cause
//     t.stars      stars taken over all tries
//     t.seconds    game seconds from the ball's release to the finish line on the finishing try (0 if none)
//
// PlayTableLevel plays any level of a whole tier table the same way, breathers too: the difficulty curve.
//
// The level is the tier's first odd level (tier number levelRangeFirst, at least 1), built by the game's own
// "Main" scene (registered by content::RegisterContent, which the program must have called) under the
// difficulty profile named like the setting tuning.policy ("easy", "medium", "hard"; "none" plays the
// easy profile as the game does), with the shared random generator seeded by seed: the same arguments give
// the same result. Each try is a fresh load of the scene, as in the game; the tier is used as given, never
// written back.
//
// A trial borrows the process's global state and puts it back when it returns: the tier table, the
// preferences store (the trial plays from an empty store that is never written to disk), the settings it
// sets, the screen's size, the touch input (any pointer held is forgotten), the random generator's state and
// the global audio pause (the trial plays silent). Its analytics events still go to the analytics file and
// the services' clock moves on. It runs synchronously: about a millisecond per second of play on a desktop,
// so a level of the largest shipped tier takes a few milliseconds. A try that has not ended after
// Autopilot::kTrySeconds of play (a ball come to rest where nothing bounces it) counts as a death.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/autopilot/level_outcome.h"
#include "game/autopilot/skill.h"
#include "game/levelgen/level_tier_data_set.h"

// Nothing finished (and a warning in the log) when "Main" is not registered or the profile is unknown.
[[nodiscard]] LevelOutcome PlayLevel(const LevelTierDataSet& tier, const std::string& profile,
                                     std::uint64_t seed, int tries = 3, Skill skill = Skill::Perfect);
// Level number level (at least 1) of the table, which stands in for the shipped tiers during the trial.
[[nodiscard]] LevelOutcome PlayTableLevel(const std::vector<LevelTierDataSet>& table, std::int32_t level,
                                          const std::string& profile, std::uint64_t seed, int tries = 3,
                                          Skill skill = Skill::Perfect);
