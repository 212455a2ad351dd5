// ScriptRunner: plays a parsed script on the frame loop as the app's frame observer. Waiting steps hold the
// script; everything else happens at once, before the frame's input is read. When the last step is done a
// headless run without --frames ends; a windowed one goes on for the player.
#pragma once

#include <string>
#include <vector>

#include "platform/automation/script.h"
#include "platform/runtime/app.h"

namespace platform {

class ScriptRunner : public FrameObserver {
public:
    // program: the name its messages start with.
    ScriptRunner(std::vector<ScriptStep> steps, std::string program);

    void BeforeFrame(App& app) override;
    [[nodiscard]] bool Finished() const { return next_ >= steps_.size(); }

private:
    // True when the step is done; false when it waits for a later frame.
    bool Perform(App& app, const ScriptStep& s);
    bool Wait(App& app, const step::Frames& s);
    bool Wait(App& app, const step::Seconds& s);
    bool Wait(App& app, const step::Until& s);
    bool Drag(App& app, const step::Drag& s);
    bool Click(App& app, const step::Click& s);
    void Fail(App& app, const std::string& message);
    [[nodiscard]] std::string Describe() const;

    std::vector<ScriptStep> steps_;
    std::string program_;
    std::size_t next_ = 0;
    bool stepStarted_ = false;
    std::int64_t stepFrame_ = 0;  // frame the current step began
    double stepTime_ = 0;         // run time (paused frames too) the current step began
    Vec2 clickAt_{};              // where the current click step pressed
};

}  // namespace platform
