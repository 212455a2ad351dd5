// The frame loop with 10,000 objects, each with one small component, against a plain loop doing the same
// work.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/runtime/app.h"
#include "support/ratio.h"

namespace {

constexpr int kObjects = 10'000;

// The same little work the raw loop does: a damped wobble per frame and a decay per fixed step.
struct Wobble {
    float phase = 0;
    float value = 0;
    void Frame(float dt) {
        phase += dt;
        value = value * 0.9f + std::sin(phase);
    }
    void Fixed() { value *= 0.99f; }
};

class WobbleComponent : public platform::ComponentOf<WobbleComponent> {
public:
    const char* TypeName() const override { return "Wobble"; }
    void OnUpdate() override { wobble.Frame(DeltaTime()); }
    void OnFixedUpdate() override { wobble.Fixed(); }
    Wobble wobble;
};

void BM_EngineFrameLoop(benchmark::State& state) {
    platform::SceneRegistry::Register("Bench", [](platform::Scene& s) {
        for (int i = 0; i < kObjects; ++i)
            s.CreateObject("o").AddComponent<WobbleComponent>().wobble.phase = i;
    });
    platform::AppOptions options;
    options.headless = true;
    platform::App app(options);
    app.LoadScene("Bench");
    for (auto _ : state) app.Frame(0.02f);
}
BENCHMARK(BM_EngineFrameLoop)->Repetitions(9);

void BM_RawFrameLoop(benchmark::State& state) {
    std::vector<Wobble> wobbles(kObjects);
    for (int i = 0; i < kObjects; ++i) wobbles[i].phase = i;
    for (auto _ : state) {
        for (auto& w : wobbles) w.Fixed();
        for (auto& w : wobbles) w.Frame(0.02f);
        benchmark::DoNotOptimize(wobbles.data());
    }
}
BENCHMARK(BM_RawFrameLoop)->Repetitions(9);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndReport(argc, argv, {{"frame_loop", "BM_EngineFrameLoop", "BM_RawFrameLoop"}});
}
