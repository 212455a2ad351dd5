// One frame of play in the gameplay scene (support/engine_play.h) against the hand-written game of
// baseline/raw_play.h over the same Box2D world and the same sprites. Both sides keep their interface (HUD)
// up to date each frame: the score and its text, the progress bar, the popups' life (baseline/raw_hud.h by
// hand); its drawing and the display's letterbox clear are left out on both sides. Each round plays
// kPlayFrames from a fresh start of the game (whatever ran before in the process changes nothing) and a fresh
// load; the fastest round of the fastest repetition counts, and the two sides' repetitions take turns, so
// that other work on the machine does not tilt the comparison.
//
// "frame" plays the largest tier whose pieces all stand still (plain bricks and spikes): the hand-written
// side moves only the ball, its camera and its effects through the copied world. "frame_live" plays the
// largest shipped tier, where every piece is live, and the hand-written side also does what the pieces do.
// Nearly all of both is SDL's software drawing, which they share: "frame_logic" and "frame_live_logic" are
// the same frames with drawing off on both sides. "frame_10k_over_100" holds the engine to a frame whose cost
// follows the view, not the level: a frame of the largest shipped tier stretched to 10,000 steps over one of
// the same tier cut to 100 steps, drawing off, the same view.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "baseline/raw_play.h"
#include "game/levelgen/level_tier_data_set.h"
#include "support/engine_play.h"
#include "support/game_setup.h"
#include "support/ratio.h"

namespace {

using bench::EnginePlay;

constexpr int kPlayFrames = 240;
constexpr int kRounds = 5;
constexpr int kLongSteps = 10'000;
constexpr int kShortSteps = 100;

enum LevelArg { kStill = 0, kLive = 1, kLong = 2, kShort = 3 };

// Nothing of the tier moves, breaks or fires by itself.
bool StandsStill(const LevelTierDataSet& t) {
    return t.brickBreakable == 0 && t.brickHorizontallyScrolling == 0 && t.brickGhost == 0 &&
           t.brickBomb == 0 && t.brickHinge == 0 && t.enemySideCannonStraight == 0 &&
           t.enemySideCannon45 == 0 && t.enemySideCannonBoth == 0;
}

// A level of the tier with the most steps (of those that stand still, for kStill) as the files give them:
// its first odd level number.
std::int32_t LevelOf(LevelArg which) {
    if (which != kStill) return bench::FirstLevelOf(bench::LongestShippedTier());
    const LevelTierDataSet* best = nullptr;
    for (const LevelTierDataSet& t : bench::ShippedTiers())
        if (StandsStill(t) && (!best || t.levelSteps > best->levelSteps)) best = &t;
    return best ? bench::FirstLevelOf(*best) : 1;
}

std::int32_t StepsOf(LevelArg which) {
    return which == kLong ? kLongSteps : which == kShort ? kShortSteps : 0;
}

// Seconds per frame over kPlayFrames frames.
template <class Play>
double SecondsPerFrame(Play& play, bool draw) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPlayFrames; ++i) play.Frame(draw);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count() / kPlayFrames;
}

// Reports the fastest of kRounds plays, each from a freshly loaded scene; round(engine, draw) plays one and
// returns its seconds per frame.
template <class Round>
void BestOfRounds(benchmark::State& state, Round round) {
    const auto which = static_cast<LevelArg>(state.range(0));
    const bool draw = state.range(1) != 0;
    const std::int32_t level = LevelOf(which);
    state.counters["level"] = level;  // the same on both sides
    for (auto _ : state) {
        double best = 1e9;
        for (int i = 0; i < kRounds; ++i) {
            EnginePlay engine(level, StepsOf(which));
            if (!engine.InMenu()) {
                state.SkipWithError("the level of the gameplay scene was not built");
                return;
            }
            best = std::min(best, round(engine, draw));
        }
        state.SetIterationTime(best);
    }
}

void BM_EngineGameFrame(benchmark::State& state) {
    BestOfRounds(state, [&](EnginePlay& engine, bool draw) {
        const double seconds = SecondsPerFrame(engine, draw);
        // A dead ball lies still in a frozen view: not the busy frame this measures.
        if (engine.BallDied()) state.SkipWithError("the ball died during the measured play");
        return seconds;
    });
}

// Live, the pieces' behaviours by hand as well.
void BM_RawGameFrame(benchmark::State& state) {
    const bool live = state.range(0) == kLive;
    BestOfRounds(state, [&](EnginePlay& engine, bool draw) {
        bench::RawPlay raw(engine, live);
        const double seconds = SecondsPerFrame(raw, draw);
        if (draw) state.counters["sprites_drawn"] = raw.SpritesDrawnPerFrame();
        return seconds;
    });
}

void Common(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
void Compared(benchmark::internal::Benchmark* b) {
    Common(b->ArgNames({"level", "draw"})->ArgsProduct({{kStill, kLive}, {1, 0}}));
}
void Lengths(benchmark::internal::Benchmark* b) {
    Common(b->ArgNames({"level", "draw"})->ArgsProduct({{kLong, kShort}, {0}}));
}
BENCHMARK(BM_EngineGameFrame)->Apply(Compared)->Apply(Lengths);
BENCHMARK(BM_RawGameFrame)->Apply(Compared);

std::string Name(const char* side, LevelArg level, bool draw) {
    return std::string(side) + "/level:" + std::to_string(level) + "/draw:" + (draw ? "1" : "0") +
           "/iterations:1/manual_time";
}

}  // namespace

int main(int argc, char** argv) {
    bench::PrepareHeadlessGame();
    const char* engine = "BM_EngineGameFrame";
    const char* raw = "BM_RawGameFrame";
    return bench::RunAndReport(
        argc, argv,
        {{"frame", Name(engine, kStill, true), Name(raw, kStill, true)},
         {"frame_live", Name(engine, kLive, true), Name(raw, kLive, true)},
         {"frame_logic", Name(engine, kStill, false), Name(raw, kStill, false)},
         {"frame_live_logic", Name(engine, kLive, false), Name(raw, kLive, false)},
         {"frame_10k_over_100", Name(engine, kLong, false), Name(engine, kShort, false)}});
}
