#include "platform/runtime/app.h"

#include "platform/core/log.h"
#include "platform/core/scene_registry.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/runtime/display.h"
#include "platform/services/ad_overlay_layout.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"

namespace platform {

App::App(AppOptions options)
    : options_(std::move(options)),
      display_(std::make_unique<Display>()),
      scene_(std::make_unique<Scene>("")) {
    Screen::Configure(options_.windowWidth, options_.windowHeight);
    display_->SetNotice(&notice_);
}

App::~App() {
    scene_.reset();
}

bool App::Start() {
    if (options_.headless || display_->HasWindow()) return true;
    std::string error;
    if (display_->OpenWindow(options_, error)) return true;
    LogWarning("APP: cannot open a window: " + error);
    return false;
}

bool App::HasWindow() const {
    return display_->HasWindow();
}

bool App::SaveScreenshot(const std::string& path) {
    return display_->SaveScreenshot(*scene_, path);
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
    clock.BeginFixedStep();
    s.FixedUpdate();
    for (SceneSystem* system : s.Systems()) system->FixedStep(clock.fixedDeltaTime);
    clock.EndFixedStep();
}

void App::Frame(float dt) {
    Services::Update(dt);
    Scene& s = *scene_;
    FrameClock& clock = s.Clock();
    clock.frame = frameCount_;
    clock.BeginFrame(dt);
    clock.time += dt;
    time_ += dt;

    Input::Instance().BeginFrame();
    // While an advert covers the screen its card takes the touches.
    RouteAdOverlayTouches(Services::Local().ads, Input::Instance(), Screen::WindowSize());
    fixedStepsLastFrame_ = stepper_.Advance(dt);
    for (int i = 0; i < fixedStepsLastFrame_; ++i) FixedStep();
    s.StartPending();
    s.Update();
    s.RunTasks();
    for (SceneSystem* system : s.Systems()) system->LateFrame(dt);
    FinishFrame();
    notice_.Update(dt);
    if (auto problem = Preferences::Instance().TakeProblem()) notice_.Show(std::move(*problem));
    display_->Show(*scene_);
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
        const bool windowed = display_->HasWindow();
        const float dt = windowed ? display_->Pace() : kHeadlessFrame;
        if (windowed && !display_->PumpEvents()) Quit(0);
        if (observer && !quit_) observer->BeforeFrame(*this);
        if (quit_) break;
        Frame(dt);
        if (observer) observer->AfterFrame(*this);
    }
    return exitStatus_;
}

void App::Quit(int status) {
    quit_ = true;
    exitStatus_ = status;
}

}  // namespace platform
