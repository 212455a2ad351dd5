// One frame of play on the costliest level a level file may ask for: the most steps (10,000) at the smallest
// step size, every step a moving or a hinged brick, scaled by the hard profile (the most steps of the three
// profiles: 8,500 rows, half of them bricks that slide the whole time). "Main" plays it headless with a
// finger sweeping across the view so that the ball keeps falling through the rows, each frame
// App::Frame(1/60) and the world drawn through the main camera to a software surface, as bench_game_frame
// plays the shipped tiers. The other side is the time one 60 Hz frame allows: the ratio is the share of a
// frame the worst level takes, and must stay below 1. A round plays kPlayFrames from a fresh start; the
// fastest round counts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "game/common/ball_states.h"
#include "game/common/saved_keys.h"
#include "game/levelgen/level_tier_data_set.h"
#include "game/levelgen/levels.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/core/settings.h"
#include "platform/input/input.h"
#include "platform/render/render_target.h"
#include "platform/render/render_world.h"
#include "platform/runtime/app.h"
#include "platform/storage/preferences.h"
#include "support/game_setup.h"
#include "support/ratio.h"

namespace {

constexpr double kFrameBudget = 1.0 / 60;
constexpr std::uint64_t kSeed = 7;
constexpr int kPlayFrames = 240;
constexpr int kRounds = 3;
constexpr int kMaxWaitFrames = 300;  // for the level to be built
constexpr float kSweepPixels = 5;    // the finger's move per frame, across 40 to 500 and back

// Read as a level file is, so that every clamp of the reader applies.
LevelTierDataSet WorstTier() {
    const auto tier = ParseLevelFile(
        R"({"levelSteps":1000000,"levelStepSize":0.001,"levelRangeFirst":1,"levelRangeLast":2147483647,)"
        R"("brickNo":0,"brickHorizontallyScrolling":1,"brickHinge":1})",
        "worst.json");
    return tier.value_or(LevelTierDataSet{});
}

struct Round {
    double perFrame = 0;  // seconds, 0 when the level was not built or the ball died in it
    double slowest = 0;   // seconds of the slowest frame
};

Round PlayRound(int& steps) {
    (void)platform::Settings::Instance().Set("tuning.policy", "hard");
    bench::StartFresh(kSeed);
    Levels::UseTable({WorstTier()});
    platform::Preferences::Instance().SetInt(saved_keys::kCurrentLevel, 1);
    platform::AppOptions options;
    options.headless = true;
    platform::App app(options);
    app.LoadScene("Main");
    platform::Scene& scene = app.CurrentScene();
    const auto* animator = scene.Find("Player")->GetComponent<platform::Animator>();
    const auto state = [&] { return animator->CurrentStateName(); };
    for (int i = 0; i < kMaxWaitFrames && state() != ball_states::kMenu; ++i)
        app.Frame(platform::App::kHeadlessFrame);
    if (state() != ball_states::kMenu) return {};
    steps = Levels::LevelData(1).levelSteps;
    const auto target = platform::RenderTarget::CreateSoftware(540, 960);
    platform::Vec2 finger{270, 480};
    float direction = 1;
    platform::Input::Instance().Press(0, finger);
    Round round;
    const auto start = std::chrono::steady_clock::now();
    auto frameStart = start;
    for (int i = 0; i < kPlayFrames; ++i) {
        if (finger.x > 500) direction = -1;
        if (finger.x < 40) direction = 1;
        finger.x += direction * kSweepPixels;
        platform::Input::Instance().Move(0, finger);
        app.Frame(platform::App::kHeadlessFrame);
        platform::DrawWorld(scene, *target);
        const auto now = std::chrono::steady_clock::now();
        round.slowest = std::max(round.slowest, std::chrono::duration<double>(now - frameStart).count());
        frameStart = now;
    }
    // A dead ball lies still in a frozen view: not the busy frame this measures.
    if (state() == ball_states::kDeath) return {};
    round.perFrame = std::chrono::duration<double>(frameStart - start).count() / kPlayFrames;
    return round;
}

void BM_WorstLevelFrame(benchmark::State& state) {
    int steps = 0;
    for (auto _ : state) {
        Round best{1e9, 0};
        for (int i = 0; i < kRounds; ++i) {
            const Round round = PlayRound(steps);
            if (round.perFrame == 0) {
                state.SkipWithError("the level was not built, or the ball died in it");
                return;
            }
            if (round.perFrame < best.perFrame) best = round;
        }
        state.SetIterationTime(best.perFrame);
        state.counters["slowest_ms"] = best.slowest * 1000;
    }
    state.counters["steps"] = steps;
}
BENCHMARK(BM_WorstLevelFrame)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The other side: one frame at 60 Hz.
void BM_FrameBudget(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(kFrameBudget);
}
BENCHMARK(BM_FrameBudget)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    bench::PrepareHeadlessGame();
    return bench::RunAndReport(
        argc, argv,
        {{"worst_level_frame", "BM_WorstLevelFrame/iterations:1/manual_time", "BM_FrameBudget/manual_time"}});
}
