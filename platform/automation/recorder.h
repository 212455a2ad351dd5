// Recorder: writes a run as a script (--record FILE) that --script FILE plays back to the same dump. The
// script opens with the run's set-up — its seed, the settings given to it and the saved state it started
// from — and then holds every outside input Input heard (touches, keys, the stick, typed text, the window's
// focus), each after a wait of the frames since the one before, and a last wait up to the frame the run
// reached. The file is a whole script after every frame, so a crash or a failed step still leaves a
// recording that replays up to where the run stopped.
//
// Touch points are written in script coordinates (the 540 × 960 design window). A run recorded in a window
// of the design size, or headless, replays exactly; in a window of another size the points come back
// through the scaling and may differ in their last digits.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/input/input.h"
#include "platform/runtime/app.h"

namespace platform {

struct RecordingSetUp {
    std::uint64_t seed = 0;
    nlohmann::json settings = nlohmann::json::object();  // the settings given to the run, as text
    nlohmann::json prefs = nlohmann::json::object();     // the saved state at the start
};

class Recorder : public FrameObserver, public InputListener {
public:
    // Starts the file with the set-up and listens to Input; nullptr, with the reason in error, when the
    // file cannot be written.
    static std::unique_ptr<Recorder> Open(const std::string& path, const RecordingSetUp& setUp,
                                          std::string& error);
    // Writes the last wait and stops listening.
    ~Recorder() override;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void Heard(const InputEvent& event) override;
    // Brings the file up to the frame the run has reached.
    void AfterFrame(App& app) override;
    [[nodiscard]] const std::string& Path() const { return path_; }

private:
    Recorder(std::string path, std::ofstream file);
    void Append(const nlohmann::ordered_json& step);
    void WriteTail();

    std::string path_;
    std::ofstream file_;
    std::string pending_;             // steps heard since the last write, each ending ",\n"
    std::streamoff committed_ = 0;    // where the last wait (the tail) begins in the file
    std::int64_t frame_ = 0;          // frames the run has finished
    std::int64_t lastStepFrame_ = 0;  // the frame before which the last input came
};

}  // namespace platform
