/*
 * Plays the steps by being called before each frame. BeforeFrame runs steps until one returns
 * false from Perform, and the same step is then performed again on the next frame. Steps that span
 * frames keep no counter: they work out how far they are from stepFrame_ and stepTime_, which are
 * set once when the step starts. Input steps act on the shared Input instance, and a step that
 * cannot be done goes through Fail, which asks the app to quit with status 1.
 */
#include "platform/automation/script_runner.h"

#include <cmath>
#include <cstdio>

#include "platform/automation/dump.h"
#include "platform/input/input.h"
#include "platform/storage/json_reader.h"

namespace platform {
namespace {

// With no hook wired, script points are used as window pixels unchanged.
Vec2 ToWindow(Vec2 p) {
    return Hooks().scriptToWindow ? Hooks().scriptToWindow(p) : p;
}

// Joins the lambdas into one callable, so std::visit picks by the type of the step. A new
// alternative in ScriptStep does not compile until Perform has a lambda for it.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Clang 14 deduces no aggregate's template arguments by itself.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, std::string program)
    : steps_(std::move(steps)), program_(std::move(program)) {}

// Several steps can finish in one call. For touch down, frames 2, touch up, begun when FrameCount
// is 10, the press comes at 10, the wait holds at 10 and 11, and at 12 it ends and the release
// follows in the same call.
void ScriptRunner::BeforeFrame(App& app) {
    while (next_ < steps_.size() && !app.QuitRequested()) {
        // Set once per step and not on every call, or a wait would start over each frame.
        if (!stepStarted_) {
            stepStarted_ = true;
            stepFrame_ = app.FrameCount();
            stepTime_ = app.RunTime();
        }
        if (!Perform(app, steps_[next_])) return;
        ++next_;
        stepStarted_ = false;
    }
    // With --frames the run lasts its frames; without, a headless run has nothing left to do.
    if (Finished() && app.Options().headless && app.Options().frames < 0 && !app.QuitRequested()) app.Quit(0);
}

// A failed step also returns true, as there is nothing to retry; BeforeFrame tests QuitRequested
// before it starts another.
bool ScriptRunner::Perform(App& app, const ScriptStep& s) {
    return std::visit(Overloaded{
                          [&](const step::Frames& f) { return Wait(app, f); },
                          [&](const step::Seconds& f) { return Wait(app, f); },
                          [&](const step::Until& f) { return Wait(app, f); },
                          [&](const step::Drag& f) { return Drag(app, f); },
                          [&](const step::Click& f) { return Click(app, f); },
                          [&](const step::Touch& t) {
                              const Vec2 at = ToWindow(t.at);
                              if (t.kind == step::Touch::Kind::Down) Input::Instance().Press(t.id, at);
                              if (t.kind == step::Touch::Kind::Move) Input::Instance().Move(t.id, at);
                              if (t.kind == step::Touch::Kind::Up) Input::Instance().Release(t.id, at);
                              return true;
                          },
                          [&](const step::Text& t) {
                              // Input is told of the text only after the hook has accepted it, so
                              // a failed step notes nothing.
                              Object* field = app.CurrentScene().Find(t.path);
                              if (!field)
                                  Fail(app, "no object at \"" + t.path + "\"");
                              else if (!Hooks().setText || !Hooks().setText(*field, t.value))
                                  Fail(app, "\"" + t.path + "\" is not a text field");
                              else
                                  Input::Instance().NoteFieldText(t.path, t.value);
                              return true;
                          },
                          [&](const step::Dump& d) {
                              // WriteDump prints its own message with the path; Fail adds which
                              // step it was and sets the exit status.
                              if (!WriteDump(app, d.file, program_)) Fail(app, "cannot write " + d.file);
                              return true;
                          },
                          [&](const step::Screenshot& d) {
                              // A missing hook counts as a failed screenshot, so the run does not
                              // pass without its picture.
                              if (!Hooks().screenshot || !Hooks().screenshot(app, d.file))
                                  Fail(app, "cannot write " + d.file);
                              return true;
                          },
                          [&](const step::Quit&) {
                              app.Quit(0);
                              return true;
                          },
                          [&](const step::Key& k) {
                              Input::Instance().SetKey(k.key, k.down);
                              return true;
                          },
                          [&](const step::Stick& k) {
                              Input::Instance().SetStick(k.x);
                              return true;
                          },
                          [&](const step::Focus& f) {
                              Input::Instance().SetWindowAway(f.lost);
                              return true;
                          },
                          [&](const step::Type& t) {
                              Input::Instance().TypeText(t.text);
                              return true;
                          },
                          [&](const step::Edit& e) {
                              Input::Instance().PressEditKey(e.key);
                              return true;
                          },
                      },
                      s);
}

bool ScriptRunner::Wait(App& app, const step::Frames& s) {
    // A count of 0 is done at once, in the frame it starts.
    return app.FrameCount() - stepFrame_ >= s.count;
}

bool ScriptRunner::Wait(App& app, const step::Seconds& s) {
    // The 1e-9 absorbs rounding: frame times that add up to a hair under s.seconds would otherwise
    // cost one more frame.
    return app.RunTime() - stepTime_ + 1e-9 >= s.seconds;
}

bool ScriptRunner::Wait(App& app, const step::Until& s) {
    // Only the part the pointer reads: a wait reads it every frame.
    nlohmann::json dump = nlohmann::json::object();
    if (const std::string* key = s.pointer.FirstToken()) {
        // The part goes back under its own key so that the full pointer still resolves:
        // "/ball/state" is looked up in {"ball": ...}. If there is no such part, dump stays empty,
        // Find gives nullptr and the wait goes on.
        if (auto part = BuildDumpPart(app, *key)) dump[*key] = std::move(*part);
    } else {
        dump = BuildDump(app);
    }
    const nlohmann::json* found = s.pointer.Find(dump);
    // Tested before the timeout, so a value that arrives on the last frame counts, and a timeout
    // of 0 still gets one look. Numbers compare by value: 1 equals 1.0.
    if (found && *found == s.equals) return true;
    if (app.RunTime() - stepTime_ + 1e-9 >= s.timeout) {
        const std::string seen = found ? QuotePrefix(found->dump(), 200) : "nothing";
        Fail(app, "timed out after " + std::to_string(s.timeout) + " s waiting for " +
                      QuotePrefix(s.pointer.Text()) + " to equal " + QuotePrefix(s.equals.dump()) +
                      " (it is " + seen + ")");
        return true;
    }
    return false;
}

bool ScriptRunner::Drag(App& app, const step::Drag& s) {
    // One point a frame, from the press to the release, at the script's 60 frames a second.
    const auto frames = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(s.seconds * 60.0)));
    // For 0.5 s, frames is 30: the press at i = 0, moves at 1 to 29, the last move and the release
    // at 30. For 0 s, frames is 1, so the release still comes a frame after the press and t never
    // divides by zero.
    const std::int64_t i = app.FrameCount() - stepFrame_;
    const Vec2 from = ToWindow(s.from), to = ToWindow(s.to);
    if (i == 0) {
        Input::Instance().Press(0, from);
        return false;
    }
    const float t = static_cast<float>(std::min<std::int64_t>(i, frames)) / static_cast<float>(frames);
    const Vec2 at = from + (to - from) * t;
    if (i < frames) {
        Input::Instance().Move(0, at);
        return false;
    }
    // Ends on to itself and not on at, whose float arithmetic may miss it by a little.
    Input::Instance().Move(0, to);
    Input::Instance().Release(0, to);
    return true;
}

bool ScriptRunner::Click(App& app, const step::Click& s) {
    // Press in one frame, release in the next, as a finger would, and end once a frame has seen the release:
    // the click has then happened, and the next step's press is a touch of its own rather than one queued
    // behind this release (back-to-back clicks lost every other one). The button is looked up once, at the
    // press: a click that leaves the scene has no button to find afterwards.
    const std::int64_t i = app.FrameCount() - stepFrame_;
    if (i == 0) {
        Object* button = app.CurrentScene().Find(s.path);
        if (!button) {
            Fail(app, "no object at \"" + s.path + "\"");
            return true;
        }
        // The hook answers in window pixels, so the point does not go through ToWindow. A missing
        // hook and an object with no centre both end in the failure below.
        const auto centre = Hooks().screenCenter ? Hooks().screenCenter(*button) : std::nullopt;
        if (!centre) {
            Fail(app, "\"" + s.path + "\" has no place on the screen to click");
            return true;
        }
        // Kept in a member because the release happens in a later call, and it must land on the
        // same point even if the button has moved.
        clickAt_ = *centre;
        Input::Instance().Press(0, clickAt_);
        return false;
    }
    if (i == 1) {
        Input::Instance().Release(0, clickAt_);
        return false;
    }
    return true;
}

// Does not leave the step by itself: the caller still has to return.
void ScriptRunner::Fail(App& app, const std::string& message) {
    std::fprintf(stderr, "%s: script %s: %s\n", program_.c_str(), Describe().c_str(), message.c_str());
    app.Quit(1);
}

// next_ counts from 0 and the message from 1. The number is right because BeforeFrame advances
// next_ only after Perform has returned.
std::string ScriptRunner::Describe() const {
    return "step " + std::to_string(next_ + 1);
}

}  // namespace platform
