// App: the running program. It owns the current scene and runs the frame loop in its fixed order:
// input → the pause → service callbacks → fixed steps (fixed-step calls, then each system's FixedStep:
// physics and contacts) → start pending components → frame calls → timed tasks → systems' LateFrame
// (animation, particles) → end-of-frame destruction and scene loads → drawing. Windowed, a frame's time is
// measured; headless, scripted or recorded, every frame is 1/60 s. An observer (the automation) sees every
// frame before and after. In a window, each frame after the first begins with up to a quarter of a frame of
// the backlog's work (platform/core/backlog.h), out of the time it would otherwise sleep; headless, nothing
// is drawn or heard, so nothing is made that is not asked for.
//
// The pause (platform/core/pause.h) is read after the input: Escape, P or the pad's Start toggle it in a
// scene with a pause screen, the window going away holds it in any. A paused frame runs only the systems'
// PausedFrame (the user interface), the end of the frame and the drawing: game time, the fixed-step clock,
// the services' clock and the sounds stand still, so play goes on exactly where it stopped, and the frame
// that resumes lasts at most 1/60 s. A pause that begins before a scene's first frame begins after it, that
// frame played in no time, so the scene shows as it begins and its pause screen answers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/scene.h"
#include "platform/runtime/fixed_stepper.h"
#include "platform/runtime/notice.h"
#include "platform/runtime/options.h"

namespace platform {

class App;
class Display;

class FrameObserver {
public:
    virtual ~FrameObserver() = default;
    // Before the frame's input is read: scripted input goes in here.
    virtual void BeforeFrame(App& /*app*/) {}
    // After the frame is drawn.
    virtual void AfterFrame(App& /*app*/) {}
};

class App {
public:
    static constexpr float kHeadlessFrame = 1.0f / 60.0f;
    // Longest sleep of a paused window between two looks at its events, milliseconds.
    static constexpr int kPausedWaitMs = 250;
    // A window's frame spends at most this long on the backlog.
    static constexpr double kBacklogSeconds = 0.004;

    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Opens the window (or, headless, nothing); false when there is no display to open it on.
    bool Start();
    // Replaces the current scene by a freshly built one, now; false when no scene has that name.
    bool LoadScene(const std::string& name);
    // One pass of the frame loop with a frame of dt seconds.
    void Frame(float dt);
    // Frames until Quit, the --frames limit or the window closes; the exit status. Windowed, each frame reads
    // the window's events first, lasts as long as it really took and is drawn at its end.
    int Run(FrameObserver* observer = nullptr);
    // One turn of that loop: false, without a frame, once the run has ended (ExitStatus then tells how).
    bool RunOnce(FrameObserver* observer = nullptr);
    [[nodiscard]] int ExitStatus() const { return exitStatus_; }
    // Draws the current scene as it stands and writes it as a PNG file (window pixels; headless, the design
    // size); false, with a warning, when it cannot.
    bool SaveScreenshot(const std::string& path);
    [[nodiscard]] bool HasWindow() const;
    void Quit(int status = 0);
    [[nodiscard]] bool QuitRequested() const { return quit_; }

    [[nodiscard]] Scene& CurrentScene() { return *scene_; }
    [[nodiscard]] const AppOptions& Options() const { return options_; }
    [[nodiscard]] std::int64_t FrameCount() const { return frameCount_; }
    // Game seconds since the program started (across scene loads); they stand still while paused.
    [[nodiscard]] double Time() const { return time_; }
    // Seconds of every frame since the program started, paused ones too.
    [[nodiscard]] double RunTime() const { return runTime_; }
    // The pause as this frame applies it.
    [[nodiscard]] bool IsPaused() const { return paused_; }
    void SetTitle(const std::string& title);
    [[nodiscard]] int FixedStepsLastFrame() const { return fixedStepsLastFrame_; }
    // The notice line for the player (a failed save shows there once).
    [[nodiscard]] const Notice& PlayerNotice() const { return notice_; }

private:
    // Follows the pause's keys and the window; true when play resumes in this frame.
    bool UpdatePause();
    // Tells the scene a pause began, after playing its first frame in no time when it has played none.
    void PauseScene();
    // A frame of play over dt seconds, from the services' callbacks to the systems' late work.
    void PlayFrame(float dt);
    void PausedFrame();
    void FinishFrame();
    // RunOnce's turn, before the end of the run is seen to.
    bool Turn(FrameObserver* observer);

    AppOptions options_;
    std::unique_ptr<Display> display_;
    Notice notice_;
    std::unique_ptr<Scene> scene_;
    FixedStepper stepper_;
    std::int64_t frameCount_ = 0;
    double time_ = 0;
    double runTime_ = 0;
    int fixedStepsLastFrame_ = 0;
    bool paused_ = false;
    bool scenePlayed_ = false;  // the scene played a frame since it was loaded
    bool quit_ = false;
    int exitStatus_ = 0;
};

}  // namespace platform
