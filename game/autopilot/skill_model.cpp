#include "game/autopilot/skill_model.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"

namespace {

// A new choice, not the same one read again a frame later: the chosen spot moved more than this, in units.
constexpr float kSameSpot = 0.15f;

// A well-mixed number of a piece and the seed (splitmix64): the same piece is misread the same way all try.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

SkillModel::SkillModel(Skill skill, std::uint64_t seed) : skill_(skill), seed_(Mix(seed)), random_(seed_) {}

void SkillModel::CountLandings(const LevelSnapshot& snapshot) {
    const bool rising = snapshot.ballVelocity.y > 0;
    if (rising && !rising_) ++looks_;
    rising_ = rising;
}

LevelSnapshot SkillModel::See(LevelSnapshot snapshot, double now) {
    const SkillLimits& limits = Limits();
    CountLandings(snapshot);
    if (limits.reactionSeconds > 0) {
        seen_.emplace_back(now, std::move(snapshot));
        while (seen_.size() > 1 && seen_[1].first <= now - limits.reactionSeconds) seen_.pop_front();
        snapshot = seen_.front().second;
    }
    if (limits.misjudgeRate <= 0) return snapshot;
    for (Obstacle& o : snapshot.obstacles) {
        bool right = false;
        if (!Misjudged(o.id, right)) continue;
        const float shift = right ? limits.misjudgeShift : -limits.misjudgeShift;
        o.box.min.x += shift;
        o.box.max.x += shift;
    }
    return snapshot;
}

bool SkillModel::Misjudged(std::uint64_t id, bool& toTheRight) const {
    const std::uint64_t h = Mix(seed_ ^ Mix(id ^ Mix(looks_)));
    toTheRight = (h & 1) != 0;
    return static_cast<double>(h >> 11) * 0x1.0p-53 < Limits().misjudgeRate;
}

float SkillModel::Aim(float x) {
    const float error = Limits().aimError;
    if (error <= 0) return x;
    if (!aiming_ || std::abs(x - chosen_) > kSameSpot) {
        // Most misses are small: the mean of two even draws, up to the error either side.
        const float a = platform::Random::Range(random_, -error, error);
        const float b = platform::Random::Range(random_, -error, error);
        miss_ = 0.5f * (a + b);
        aiming_ = true;
    }
    chosen_ = x;
    return x + miss_;
}

float SkillModel::Drag(float dx, float viewWidth, float dt) const {
    const float speed = Limits().dragSpeed;
    if (speed <= 0) return dx;
    const float most = speed * viewWidth * dt;
    return std::clamp(dx, -most, most);
}

void SkillModel::Forget() {
    seen_.clear();
    aiming_ = rising_ = false;
}
