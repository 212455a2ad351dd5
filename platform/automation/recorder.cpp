/*
 * Turns heard input into script steps queued as text and, after each frame, writes them over the
 * file's old closing wait, followed by a new wait and the closing bracket. Heard only queues;
 * WriteTail writes and moves committed_ past the finished steps, so the next write starts on the
 * tail. Input holds a plain pointer to the recorder, which the destructor takes back before the
 * last write.
 */
#include "platform/automation/recorder.h"

#include "platform/automation/dump.h"
#include "platform/automation/script.h"

namespace platform {

std::unique_ptr<Recorder> Recorder::Open(const std::string& path, const RecordingSetUp& setUp,
                                         std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot write the recording " + path;
        return nullptr;
    }
    std::unique_ptr<Recorder> recorder(new Recorder(path, std::move(file)));
    recorder->file_ << "[\n";
    // The length of "[\n"; binary mode keeps the newline a single byte on every platform.
    recorder->committed_ = 2;
    recorder->Append({{"seed", setUp.seed}});
    recorder->Append({{"settings", setUp.settings}});
    recorder->Append({{"prefs", setUp.prefs}});
    recorder->WriteTail();
    // WriteTail has flushed, so a failed write shows here, before Input is given the pointer.
    if (!recorder->file_) {
        error = "cannot write the recording " + path;
        return nullptr;
    }
    Input::Instance().SetListener(recorder.get());
    return recorder;
}

Recorder::Recorder(std::string path, std::ofstream file) : path_(std::move(path)), file_(std::move(file)) {}

Recorder::~Recorder() {
    Input::Instance().SetListener(nullptr);
    WriteTail();
}

void Recorder::Heard(const InputEvent& event) {
    InputEvent e = event;
    if (Hooks().windowToScript) e.at = Hooks().windowToScript(e.at);
    // With the last input at frame 10 and frame_ at 25, a wait of 15 goes first; further inputs at
    // frame 25 follow without a wait.
    if (frame_ > lastStepFrame_) Append({{"frames", frame_ - lastStepFrame_}});
    lastStepFrame_ = frame_;
    Append(StepOf(e));
}

void Recorder::AfterFrame(App& app) {
    frame_ = app.FrameCount();
    WriteTail();
}

void Recorder::Append(const nlohmann::ordered_json& step) {
    pending_ += step.dump() + ",\n";
}

void Recorder::WriteTail() {
    // Over the previous tail: what came since, then the wait up to now. The file only grows, so nothing of
    // the old tail is left behind.
    file_.seekp(committed_);
    file_ << pending_;
    committed_ += static_cast<std::streamoff>(pending_.size());
    pending_.clear();
    file_ << nlohmann::json{{"frames", frame_ - lastStepFrame_}}.dump() << "\n]\n";
    file_.flush();
}

}  // namespace platform
