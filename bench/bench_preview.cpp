// The designer's preview after a slider move: the largest shipped tier planned again and the pane drawn on
// SDL's software renderer, through the designer's own scene. The other side is the time one 60 Hz frame
// allows, so the ratio is the share of a frame the preview takes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/render_target.h"
#include "platform/runtime/app.h"
#include "platform/ui/canvas.h"
#include "support/ratio.h"
#include "tools/level_designer/level_creator.h"
#include "tools/level_designer/level_designer_scene.h"
#include "tools/level_designer/level_preview.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

void BM_PreviewAfterSliderMove(benchmark::State& state) {
    platform::SetLogToStderr(false);
    // The designer works on the shipped level files, relative to the project's root.
    std::filesystem::current_path(PLUMMET_SOURCE_DIR);
    RegisterLevelDesigner();
    platform::AppOptions options;
    options.headless = true;
    platform::App app(options);
    app.LoadScene(kLevelDesignerScene);
    app.Frame(platform::App::kHeadlessFrame);
    platform::Scene& scene = app.CurrentScene();
    auto& creator = *scene.Find("LevelDesigner")->GetComponent<LevelCreator>();
    if (!creator.OpenLevel(21, 2147483647)) state.SkipWithError("no shipped tier 21_2147483647");
    auto& preview = *scene.Find("Canvas/Preview")->GetComponent<LevelPreview>();
    const auto& canvas = *scene.Find("Canvas")->GetComponent<platform::Canvas>();
    platform::Slider& slider = *creator.brickStandardSlider;
    const auto target = platform::RenderTarget::CreateSoftware(540, 960);
    const platform::CanvasView view(canvas, target->PixelScale());
    float value = slider.Value();
    for (auto _ : state) {
        value = value == 2.0f ? 2.5f : 2.0f;
        slider.SetValue(value);
        preview.Refresh();
        preview.DrawUi(view, *target);
    }
    state.counters["pieces"] = static_cast<double>(preview.Plan().pieces.size());
}
BENCHMARK(BM_PreviewAfterSliderMove)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_FrameBudget(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(kFrameSeconds);
}
BENCHMARK(BM_FrameBudget)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndReport(argc, argv,
                               {{"preview", "BM_PreviewAfterSliderMove", "BM_FrameBudget/manual_time"}});
}
