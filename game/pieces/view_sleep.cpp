/*
 * Takes tracked pieces far from the camera out of play and replays what they missed when they
 * return. Track fills sleepers_, OnFixedUpdate and OnUpdate record history in steps_ and frames_,
 * Sleep notes where in that history a piece left, and Wake passes the stretch from there to the
 * piece's CatchUp. awake_ and restless_ refer to pieces by index in the sorted list, so a change
 * to the list clears settled_ to force a fresh look at all of them.
 */
#include "game/pieces/view_sleep.h"

#include <algorithm>

#include "game/pieces/blow_up.h"
#include "game/pieces/cannon.h"
#include "game/pieces/fade_in_out.h"
#include "game/pieces/hinged_brick.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"

void ViewSleep::OnCreate() {
    GetScene().AddDumpPreparation(*this, [this] { WakeAll(); });
}

void ViewSleep::OnFixedUpdate() {
    // A level without sleeping pieces keeps no history.
    if (sleepers_.empty()) return;
    const platform::Camera* camera = platform::Camera::Main(GetScene());
    if (!camera) return;
    const float cx = camera->GetObject().Position().x;
    const float h = camera->HalfWidth();
    steps_.push_back({cx - h, cx + h});
}

void ViewSleep::Track(platform::Object& piece) {
    const float y = piece.Position().y;
    // Pieces tracked from the top down, equal heights included, need no sort; one at 12 after one
    // at 10 clears the flag, and OnUpdate sorts before it uses an index.
    sorted_ = sorted_ && (sleepers_.empty() || sleepers_.back().y >= y);
    sleepers_.push_back({&piece, y});
    settled_ = false;
}

std::pair<std::size_t, std::size_t> ViewSleep::WithinReach(float camY) const {
    // Both searches rely on the descending order. With the camera at 20 and a reach of 12.5, the
    // stretch runs from 32.5 down to 7.5, both edges included.
    const auto top = std::partition_point(sleepers_.begin(), sleepers_.end(),
                                          [&](const Sleeper& s) { return s.y > camY + reach; });
    const auto bottom =
        std::partition_point(top, sleepers_.end(), [&](const Sleeper& s) { return s.y >= camY - reach; });
    return {static_cast<std::size_t>(top - sleepers_.begin()),
            static_cast<std::size_t>(bottom - sleepers_.begin())};
}

void ViewSleep::OnUpdate() {
    if (sleepers_.empty()) return;
    // Recorded before any piece sleeps or wakes below, so the history handed to a piece woken in
    // this frame includes it.
    frames_.push_back({GetScene().Clock().frame, DeltaTime()});
    const platform::Camera* camera = platform::Camera::Main(GetScene());
    if (!camera) return;
    if (!sorted_) {
        // Sorting gives pieces new indices, but Track cleared settled_ as well, so the first-look
        // branch rebuilds restless_ instead of using old ones.
        std::stable_sort(sleepers_.begin(), sleepers_.end(),
                         [](const Sleeper& a, const Sleeper& b) { return a.y > b.y; });
        sorted_ = true;
    }
    // Not a structured binding: clang before 16 cannot capture one in a lambda.
    const std::pair<std::size_t, std::size_t> reach = WithinReach(camera->GetObject().Position().y);
    const auto within = [reach](std::size_t i) { return i >= reach.first && i < reach.second; };
    const auto leaves = [&](std::size_t i) {
        if (!within(i) && !Sleep(sleepers_[i])) restless_.push_back(i);
    };
    if (!settled_) {
        // The first look: every piece out of reach goes to sleep.
        restless_.clear();
        for (std::size_t i = 0; i < sleepers_.size(); ++i) leaves(i);
        settled_ = true;
    } else {
        // Pieces refused earlier are asked first and the newly leaving ones appended after, so no
        // piece is asked twice in a frame.
        std::erase_if(restless_, [&](std::size_t i) { return within(i) || Sleep(sleepers_[i]); });
        for (std::size_t i = awake_.first; i < awake_.second; ++i) leaves(i);
    }
    // This frame's animations are yet to run.
    const std::int64_t animatedTo = GetScene().Clock().frame - 1;
    for (std::size_t i = reach.first; i < reach.second; ++i) Wake(sleepers_[i], animatedTo);
    awake_ = reach;
}

bool ViewSleep::Sleep(Sleeper& s) {
    platform::Object* o = s.object.Get();
    // True means there is nothing left to wait for, which keeps a piece whose object is gone out
    // of restless_.
    if (!s.awake || !o) return true;
    // A lit fuse burns on to its blast.
    if (const auto* bomb = o->GetComponent<BlowUp>(); bomb && bomb->IsLit()) return false;
    if (const auto* hinged = o->GetComponent<HingedBrick>(); hinged && !hinged->AtRest()) return false;
    s.awake = false;
    // The current size is the index the next recorded step will get, the first one this piece
    // misses. The frame is less exact: the piece may or may not have run the current one, which
    // its own lastFrame_ check settles.
    s.stepsFrom = steps_.size();
    s.framesFrom = GetScene().Clock().frame;
    o->SetActive(false);
    return true;
}

std::span<const FrameTime> ViewSleep::FramesFrom(std::int64_t frame) const {
    // Frames are appended in clock order, as the binary search needs; if none is recent enough,
    // the span is empty.
    const auto from = std::partition_point(frames_.begin(), frames_.end(),
                                           [&](const FrameTime& f) { return f.frame < frame; });
    return std::span<const FrameTime>(frames_).subspan(static_cast<std::size_t>(from - frames_.begin()));
}

void ViewSleep::Wake(Sleeper& s, std::int64_t animatedTo) {
    platform::Object* o = s.object.Get();
    if (s.awake || !o) return;
    s.awake = true;
    if (auto* moving = o->GetComponent<HorizontalScrolling>())
        moving->CatchUp(std::span(steps_).subspan(s.stepsFrom), GetScene().Clock().fixedDeltaTime);
    if (auto* ghost = o->GetComponent<FadeInOut>()) ghost->CatchUp(FramesFrom(s.framesFrom));
    if (auto* cannon = o->GetComponent<Cannon>()) cannon->CatchUp(FramesFrom(s.framesFrom), animatedTo);
    if (auto* bomb = o->GetComponent<BlowUp>()) bomb->CatchUp(FramesFrom(s.framesFrom), animatedTo);
    // Activation comes last, so the piece enters play already caught up. A hinged brick has no
    // replay, having slept at rest.
    o->SetActive(true);
}

void ViewSleep::WakeAll() {
    // A dump reads the scene after the frame: its animations ran.
    const std::int64_t animatedTo = GetScene().Clock().frame;
    for (Sleeper& s : sleepers_) Wake(s, animatedTo);
    // awake_ no longer tells which pieces are awake, so the next update goes through the whole
    // list and puts the far ones back to sleep.
    settled_ = false;
}

std::size_t ViewSleep::AsleepCount() const {
    return static_cast<std::size_t>(
        std::count_if(sleepers_.begin(), sleepers_.end(), [](const Sleeper& s) { return !s.awake; }));
}
