#include "platform/runtime/app.h"

#include <algorithm>

#include "platform/audio/audio_listener.h"
#include "platform/core/backlog.h"
#include "platform/core/log.h"
#include "platform/core/pause.h"
#include "platform/core/scene_registry.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/render/text_cache.h"
#include "platform/runtime/display.h"
#include "platform/services/ad_overlay_layout.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"

namespace platform {

App::App(AppOptions options)
    : options_(std::move(options)),
      display_(std::make_unique<Display>()),
      scene_(std::make_unique<Scene>("")) {
    // Configure also resets the window to the design size, so an explicit opening size has to be
    // set after it.
    Screen::Configure(options_.windowWidth, options_.windowHeight);
    if (options_.openWidth > 0 && options_.openHeight > 0)
        Screen::SetWindowSize(options_.openWidth, options_.openHeight);
    display_->SetNotice(&notice_);
}

App::~App() {
    // The scene goes first, while the other members still exist for its teardown.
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
    // The picture the window shows: a pause screen over an advert's card.
    return display_->SaveScreenshot(*scene_, !paused_, path);
}

bool App::LoadScene(const std::string& name) {
    const SceneBuilder* build = SceneRegistry::Find(name);
    if (!build) {
        LogWarning("SCENE: no scene named \"" + name + "\"");
        return false;
    }
    // A fresh scene starts in play: the player's pause stays behind with the old one.
    Pause::SetHeld(false);
    scene_.reset();
    scene_ = std::make_unique<Scene>(name);
    scene_->Clock().frame = frameCount_;
    scene_->BeginBuilding();
    (*build)(*scene_);
    scene_->FinishBuilding();
    scenePlayed_ = false;
    // A pause that still holds (the window is away) holds the fresh scene from its first frame; one that
    // let go with the old scene ends here, so a pause key in the first frame pauses afresh.
    if (paused_) {
        paused_ = Pause::IsPaused();
        if (paused_)
            PauseScene();
        else
            AudioListener::SetHeld(false);
    }
    return true;
}

void App::SetTitle(const std::string& title) {
    display_->SetTitle(title);
}

bool App::UpdatePause() {
    Input& input = Input::Instance();
    // A scene with nothing to show for a pause is not frozen by a key: only its own pause screen is.
    if (input.WasPressed(Command::Pause) && (scene_->HasPauseScreen() || Pause::IsHeld()))
        Pause::SetHeld(!Pause::IsPaused());
    Pause::SetAway(input.IsWindowAway());
    const bool paused = Pause::IsPaused();
    if (paused == paused_) return false;
    paused_ = paused;
    AudioListener::SetHeld(paused);
    if (paused)
        PauseScene();
    else
        scene_->NotifyPause(false);
    return !paused;
}

void App::PauseScene() {
    // Paused before its first frame, a scene shows that frame played in no time: behind the pause screen it
    // looks as it begins, not as it was built (every card still showing, the level not yet asked for).
    if (!scenePlayed_) PlayFrame(0);
    scene_->NotifyPause(true);
}

void App::PlayFrame(float dt) {
    Services::Update(dt);
    Scene& s = *scene_;
    FrameClock& clock = s.Clock();
    FrameClock::played = &clock;
    clock.BeginFrame(dt);
    clock.time += dt;
    time_ += dt;

    // While an advert covers the screen its card takes the touches.
    RouteAdOverlayTouches(Services::Local().ads, Input::Instance());
    fixedStepsLastFrame_ = stepper_.Advance(dt);
    for (int i = 0; i < fixedStepsLastFrame_; ++i) s.FixedStep();
    s.StartPending();
    s.Update();
    s.RunTasks();
    for (SceneSystem* system : s.Systems()) system->LateFrame(dt);
    scenePlayed_ = true;
}

void App::PausedFrame() {
    for (SceneSystem* system : scene_->Systems()) system->PausedFrame();
    // A load asked for while paused happens here. paused_ keeps its value until the next
    // UpdatePause() compares it with the released hold.
    FinishFrame();
    display_->Show(*scene_, false);
    ++frameCount_;
}

void App::Frame(float dt) {
    scene_->Clock().frame = frameCount_;
    runTime_ += dt;
    Input::Instance().BeginFrame();
    // Whatever the wall clock did meanwhile, play resumes with an ordinary frame.
    if (UpdatePause()) dt = std::min(dt, kHeadlessFrame);
    if (paused_) {
        PausedFrame();
        return;
    }
    PlayFrame(dt);
    FinishFrame();
    notice_.Update(dt);
    if (auto problem = Preferences::Instance().TakeProblem()) notice_.Show(std::move(*problem));
    display_->Show(*scene_, true);
    ++frameCount_;
}

void App::FinishFrame() {
    scene_->EndOfFrame();
    // Kept as a separate string because LoadScene() destroys the scene that was asked for it.
    const std::string next = scene_->PendingLoad();
    if (!next.empty()) {
        scene_->RequestLoad("");
        if (!LoadScene(next)) LogWarning("SCENE: staying in \"" + scene_->Name() + "\"");
    }
}

int App::Run(FrameObserver* observer) {
    while (RunOnce(observer)) {
    }
    return exitStatus_;
}

bool App::RunOnce(FrameObserver* observer) {
    const bool more = Turn(observer);
    // The saves are written as the run ends: a size the window had not settled at yet goes with them.
    if (!more && display_->HasWindow()) display_->SaveUnsettledSize();
    return more;
}

bool App::Turn(FrameObserver* observer) {
    if (quit_ || (options_.frames >= 0 && frameCount_ >= options_.frames)) return false;
    // A script or a recording must meet the same frames in a window as headless.
    const bool steady = options_.headless || !options_.script.empty() || !options_.record.empty();
    const bool windowed = display_->HasWindow();
    // Paused in a window, wait for the player rather than draw the same picture sixty times a second.
    if (windowed && paused_ && !steady) display_->WaitForEvent(kPausedWaitMs);
    if (windowed && frameCount_ > 0) backlog::Work(kBacklogSeconds);
    const float measured = windowed ? display_->Pace() : kHeadlessFrame;
    if (windowed && !display_->PumpEvents()) Quit(0);
    if (observer && !quit_) observer->BeforeFrame(*this);
    if (quit_) return false;
    Frame(steady ? kHeadlessFrame : measured);
    // What texts the first frame set are kept for the next launch's.
    if (frameCount_ == 1) TextCache::Seal();
    if (observer) observer->AfterFrame(*this);
    return true;
}

void App::Quit(int status) {
    // Just sets flags: a frame under way runs to its end, and the last status given is the one
    // returned.
    quit_ = true;
    exitStatus_ = status;
}

}  // namespace platform
