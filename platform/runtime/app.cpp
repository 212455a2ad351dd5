#include "platform/runtime/app.h"

#include "platform/core/log.h"
#include "platform/core/scene_registry.h"
#include "platform/input/input.h"

namespace platform {

App::App(AppOptions options) : options_(std::move(options)), scene_(std::make_unique<Scene>("")) {}

App::~App() {
    scene_.reset();
}

bool App::Start() {
    if (options_.headless) return true;
    LogWarning("APP: window mode is not built yet; run with --headless");
    return false;
}

bool App::LoadScene(const std::string& name) {
    const SceneBuilder* build = SceneRegistry::Find(name);
    if (!build) {
        LogWarning("SCENE: no scene named \"" + name + "\"");
        return false;
    }
    scene_.reset();
    scene_ = std::make_unique<Scene>(name);
    scene_->Clock().frame = frameCount_;
    scene_->BeginBuilding();
    (*build)(*scene_);
    scene_->FinishBuilding();
    return true;
}

void App::FixedStep() {
    Scene& s = *scene_;
    s.StartPending();
    FrameClock& clock = s.Clock();
    clock.inFixedStep = true;
    s.FixedUpdate();
    for (SceneSystem* system : s.Systems()) system->FixedStep(clock.fixedDeltaTime);
    clock.inFixedStep = false;
}

void App::Frame(float dt) {
    Scene& s = *scene_;
    FrameClock& clock = s.Clock();
    clock.frame = frameCount_;
    clock.deltaTime = dt;
    clock.time += dt;
    time_ += dt;

    Input::Instance().BeginFrame();
    fixedStepsLastFrame_ = stepper_.Advance(dt);
    for (int i = 0; i < fixedStepsLastFrame_; ++i) FixedStep();
    s.StartPending();
    s.Update();
    s.RunTasks();
    for (SceneSystem* system : s.Systems()) system->LateFrame(dt);
    FinishFrame();
    ++frameCount_;
}

void App::FinishFrame() {
    scene_->EndOfFrame();
    const std::string next = scene_->PendingLoad();
    if (!next.empty()) {
        scene_->RequestLoad("");
        if (!LoadScene(next)) LogWarning("SCENE: staying in \"" + scene_->Name() + "\"");
    }
}

int App::Run(FrameObserver* observer) {
    while (!quit_) {
        if (options_.frames >= 0 && frameCount_ >= options_.frames) break;
        if (observer) observer->BeforeFrame(*this);
        if (quit_) break;
        Frame(kHeadlessFrame);
        if (observer) observer->AfterFrame(*this);
    }
    return exitStatus_;
}

void App::Quit(int status) {
    quit_ = true;
    exitStatus_ = status;
}

}  // namespace platform
