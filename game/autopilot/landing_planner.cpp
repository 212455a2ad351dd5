#include "game/autopilot/landing_planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr float kSampleSeconds = 1.0f / 120.0f;  // the ball's fall is followed in steps this long
constexpr float kSideMargin = 0.12f;      // units kept clear beside a piece, for its rotation and our timing
constexpr float kVerticalMargin = 0.05f;  // units: level with a piece a little before and after touching it
constexpr float kEdgeStep = 0.01f;        // units past a range's end that a candidate x is tried at
constexpr float kLaterRowDecay = 0.25f;   // weight of a piece met one row-time after the committed ones
constexpr float kRowSeconds = 0.06f;      // a row passes this fast at the fastest fall
constexpr float kMoveCost = 0.002f;       // per unit moved: the smallest move wins among equals
constexpr float kClearanceGain = 0.01f;   // per unit of room beside the nearest piece, up to kClearanceWanted
constexpr float kClearanceWanted = 0.5f;

float KindWeight(ObstacleKind kind) {
    constexpr std::array<float, 4> weights = {1, 20, 4, 100};  // Brick, Bomb, Blocker, Hazard
    return weights[static_cast<std::size_t>(kind)];
}

// The ball's centre height at each sample time, from now to the horizon.
std::vector<float> FallPath(const LevelSnapshot& s, float horizon) {
    std::vector<float> ys;
    float y = s.ball.y, vy = s.ballVelocity.y;
    for (float t = 0; t <= horizon; t += kSampleSeconds) {
        ys.push_back(y);
        vy = std::max(vy + s.gravity * kSampleSeconds, s.maxFallSpeed);
        y += vy * kSampleSeconds;
    }
    return ys;
}

// An x range the ball's centre must keep clear of, from the time the ball is first level with the piece.
struct Forbidden {
    float lo, hi;
    float meetTime;
    float weight = 0;
};

std::optional<Forbidden> Sweep(const Obstacle& o, const LevelSnapshot& s, const std::vector<float>& path) {
    const float reach = s.ballHalfSize + kVerticalMargin;
    std::optional<std::size_t> first, last;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const float t = static_cast<float>(i) * kSampleSeconds;
        const float dy = o.velocity.y * t + 0.5f * o.accelerationY * t * t;
        const bool level = path[i] - reach <= o.box.max.y + dy && path[i] + reach >= o.box.min.y + dy;
        if (level && !first) first = i;
        if (level) last = i;
        if (!level && first) break;
    }
    if (!first) return std::nullopt;
    const float t0 = static_cast<float>(*first) * kSampleSeconds;
    const float t1 = static_cast<float>(*last) * kSampleSeconds;
    // Relative to the ball, which may drift sideways on its own.
    const float vx = o.velocity.x - s.ballVelocity.x;
    const float widen = s.ballHalfSize + kSideMargin;
    return Forbidden{std::min(o.box.min.x + vx * t0, o.box.min.x + vx * t1) - widen,
                     std::max(o.box.max.x + vx * t0, o.box.max.x + vx * t1) + widen, t0};
}

// What the ball meets after a steer could take effect, weighted by kind and by how soon.
std::vector<Forbidden> WeighedRanges(const LevelSnapshot& s, float reaction, float horizon) {
    const std::vector<float> path = FallPath(s, horizon);
    std::vector<Forbidden> ranges;
    for (const Obstacle& o : s.obstacles) {
        auto f = Sweep(o, s, path);
        if (!f) continue;
        f->meetTime = std::max(f->meetTime, reaction);
        f->weight = KindWeight(o.kind);
        ranges.push_back(*f);
    }
    if (ranges.empty()) return ranges;
    // Pieces met before the ball could be steered again share the first one's commitment.
    float committedUntil = std::numeric_limits<float>::max();
    for (const Forbidden& f : ranges) committedUntil = std::min(committedUntil, f.meetTime);
    committedUntil += reaction;
    for (Forbidden& f : ranges)
        if (f.meetTime > committedUntil)
            f.weight *= 0.5f * std::pow(kLaterRowDecay, (f.meetTime - committedUntil) / kRowSeconds);
    return ranges;
}

struct Scored {
    float risk;
    float score;
};

Scored Score(float x, float from, const std::vector<Forbidden>& ranges, float committedWeight) {
    float risk = 0, clearance = kClearanceWanted;
    for (const Forbidden& f : ranges) {
        if (x >= f.lo && x <= f.hi) risk += f.weight;
        // Room to the nearest piece that is met in full weight.
        if (f.weight >= committedWeight) clearance = std::min(clearance, std::max(f.lo - x, x - f.hi));
    }
    const float room = std::max(clearance, 0.0f);
    return {risk, risk + kMoveCost * std::abs(x - from) - kClearanceGain * room};
}

}  // namespace

LandingChoice PlanLanding(const LevelSnapshot& snapshot, float reactionSeconds, float horizonSeconds) {
    const float from = std::clamp(snapshot.ball.x, snapshot.minX, snapshot.maxX);
    const std::vector<Forbidden> ranges = WeighedRanges(snapshot, reactionSeconds, horizonSeconds);
    if (ranges.empty()) return {from, 0};
    // The score bends only at the ranges' ends and at the wanted room beside them, so the places worth trying
    // are where the ball is, the view's ends, just past each range's ends, the wanted room past them, and
    // halfway between neighbouring ones.
    std::vector<float> edges = {snapshot.minX, snapshot.maxX};
    for (const Forbidden& f : ranges)
        for (float e : {f.lo - kEdgeStep, f.hi + kEdgeStep, f.lo - kClearanceWanted, f.hi + kClearanceWanted})
            if (e > snapshot.minX && e < snapshot.maxX) edges.push_back(e);
    std::sort(edges.begin(), edges.end());
    std::vector<float> candidates = edges;
    candidates.push_back(from);
    for (std::size_t i = 1; i < edges.size(); ++i) candidates.push_back(0.5f * (edges[i - 1] + edges[i]));
    const float committedWeight = KindWeight(ObstacleKind::Brick);
    LandingChoice best{from, 0};
    float bestScore = std::numeric_limits<float>::max();
    for (float x : candidates) {
        const Scored s = Score(x, from, ranges, committedWeight);
        if (s.score < bestScore) {
            bestScore = s.score;
            best = {x, s.risk};
        }
    }
    return best;
}
