// ViewSleep: keeps a long level's cost to what is near the view. A moving, ghost or hinged brick, a side
// cannon or a bomb whose fuse is not lit farther than reach above or below the main camera sleeps: its object
// goes out of play, so its body leaves the physics world, none of its fixtures is in the broad phase, none of
// its frame calls runs and its animation does not play. It wakes as it comes within reach, before it can
// show, in exactly the state it would have had awake, so play is unchanged: a moving brick at its place on
// its path (its fixed steps replayed against the view's sides as they stood at each), a ghost at its point of
// the cycle and a cannon at its point of the clock, with the kinds its own random stream gave it and its
// animation where it would be (their frames replayed with their lengths), a bomb's waiting animation
// likewise. A hinged brick sleeps only at rest (its body asleep: untouched on its two hinges, or come to rest
// on one) and wakes at rest where it was; its hinges are made again, as Box2D cannot take back a joint's
// solver state, which a brick at rest has none of worth keeping. A piece that may not sleep yet (a lit fuse,
// a brick still swinging) is asked again every frame while it is out of reach. Pieces are kept in order of
// height, so a frame looks only at those that cross the edges of the awake stretch.
// A dump of the scene sees every piece awake and up to date.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/pieces/frame_time.h"
#include "game/pieces/horizontal_scrolling.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/reserve_more.h"

class ViewSleep : public platform::ComponentOf<ViewSleep> {
public:
    // World units above or below the camera's centre within which pieces stay awake: two views' height
    // and a half, so that a piece wakes well before the fastest fall brings it into view.
    float reach = 12.5f;

    [[nodiscard]] const char* TypeName() const override { return "ViewSleep"; }
    void OnCreate() override;
    // Notes the view's sides at every fixed step, for the moving bricks asleep.
    void OnFixedUpdate() override;
    // Notes the frame, then wakes the pieces that came within reach and puts to sleep those that left it.
    void OnUpdate() override;

    // A piece the generator placed of a kind that sleeps: a moving, ghost or hinged brick, a cannon or a
    // bomb. The generator knows each piece's kind, so nothing here looks its components up again.
    void Track(platform::Object& piece);
    // Room for this many more pieces tracked.
    void Reserve(std::size_t pieces) { platform::ReserveMore(sleepers_, pieces); }
    // Wakes every piece, each where it would be.
    void WakeAll();
    [[nodiscard]] std::size_t AsleepCount() const;

private:
    struct Sleeper {
        platform::Ref<platform::Object> object;
        float y = 0;
        bool awake = true;
        std::size_t stepsFrom = 0;    // the first fixed step it missed, in steps_
        std::int64_t framesFrom = 0;  // the first frame it may have missed
    };
    // False while the piece may not sleep yet.
    bool Sleep(Sleeper& s);
    // animatedTo: the last frame whose animations ran.
    void Wake(Sleeper& s, std::int64_t animatedTo);
    // The frames from the first frame a sleeper may have missed.
    [[nodiscard]] std::span<const FrameTime> FramesFrom(std::int64_t frame) const;
    // The sleepers within reach of a camera at camY: [first, last).
    [[nodiscard]] std::pair<std::size_t, std::size_t> WithinReach(float camY) const;

    std::vector<Sleeper> sleepers_;  // highest first
    bool sorted_ = true;
    std::pair<std::size_t, std::size_t> awake_{0, 0};  // the stretch of sleepers awake last frame
    bool settled_ = false;                             // every sleeper out of reach asleep or restless
    std::vector<std::size_t> restless_;                // out of reach, not asleep yet
    std::vector<ViewSides> steps_;                     // the view's sides at every fixed step
    std::vector<FrameTime> frames_;                    // every frame
};
