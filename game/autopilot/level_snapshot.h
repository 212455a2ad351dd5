// LevelSnapshot: what the autopilot knows of the level ahead at one moment, read from the scene and handed to
// the landing planner as plain values: the ball's place and motion, how far sideways it may go, and the
// pieces near its path with their boxes and motion. World units, y up; times in seconds.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

// How bad touching a piece is, from the planner's point of view.
enum class ObstacleKind {
    Brick = 0,    // a brick top is a safe landing; its sides stop the ball
    Bomb = 1,     // a landing lights its fuse
    Blocker = 2,  // a solid piece that does not bounce the ball (a cannon): the ball would rest on it
    Hazard = 3,   // kills a ball that is not invincible
};

struct Obstacle {
    platform::Bounds box;     // world box now
    platform::Vec2 velocity;  // units per second
    float accelerationY = 0;  // units per second squared: gravity on a falling piece
    ObstacleKind kind = ObstacleKind::Brick;
    std::uint64_t id = 0;  // the piece's own number, the same in every snapshot (its object's serial)
};

struct LevelSnapshot {
    platform::Vec2 ball;          // centre
    platform::Vec2 ballVelocity;  // units per second
    float ballHalfSize = 0.25f;   // half the ball's collider, the same both ways
    float gravity = -13.7f;       // units per second squared acting on the ball
    float maxFallSpeed = -50;     // the ball's vertical velocity never goes below this
    float minX = -2.5f;           // the range the ball's centre may be steered to (the screen clamp)
    float maxX = 2.5f;
    std::vector<Obstacle> obstacles;
};
