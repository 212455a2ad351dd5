/*
 * Emits, moves and draws the particles of one system. Simulate first emits what the time step
 * owes, then moves and ages the particles and removes the dead; Draw turns the survivors into one
 * batch of textured quads. Bursts, the steady rate and direct Emit calls all end in EmitOne, which
 * applies the particle limit and the gentle setting. The playing state and the emitting flag are
 * separate, so particles already born live on after emission ends.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/render_target.h"
#include "platform/render/world_view.h"

namespace platform {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kShortestCycle = 0.01f;  // a zero or negative duration would never end a cycle
constexpr float kGentleSpeed = 0.5f;     // of every speed, while effects are gentle

// One flag shared by all particle systems, in whatever scene they are.
bool& Gentle() {
    static bool gentle = false;
    return gentle;
}

// Visits the systems on all descendants, but not those on o itself. Components being destroyed are
// skipped; disabled ones are not.
void ForEachChildSystem(const Object& o, const auto& visit) {
    for (Object* child : o.Children()) {
        for (const auto& c : child->Components())
            if (auto* p = dynamic_cast<ParticleSystem*>(c.get()); p && !c->IsDestroying()) visit(*p);
        ForEachChildSystem(*child, visit);
    }
}

}  // namespace

void ParticleSystem::OnEnable() {
    auto& world = GetScene().System<RenderWorld>();
    world.Add(*this);
    world.AddParticles(*this);
    // Runs at each enabling, not just the first. Children are left out here, as each follows its
    // own playOnAwake.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Unregister();
}
void ParticleSystem::OnDestroy() {
    Unregister();
}

void ParticleSystem::Unregister() {
    if (auto* world = GetScene().FindSystem<RenderWorld>()) {
        world->Remove(*this);
        world->RemoveParticles(*this);
    }
}

template <class F>
void ParticleSystem::ForChildren(bool withChildren, F f) {
    // The visit already reaches all depths, so the callbacks pass false; passing true would visit
    // deeper systems repeatedly.
    if (withChildren) ForEachChildSystem(GetObject(), f);
}

void ParticleSystem::Play(bool withChildren) {
    // Resuming from a pause keeps the cycle time and the carry. Otherwise a new cycle starts, with
    // older particles left in place, and a system that is already emitting is not disturbed.
    if (live_.state == State::Paused) {
        live_.state = State::Playing;
    } else if (!IsEmitting()) {
        live_.state = State::Playing;
        live_.emitting = true;
        live_.time = 0;
        live_.carry = 0;
    }
    ForChildren(withChildren, [](ParticleSystem& p) { p.Play(false); });
}

void ParticleSystem::Pause(bool withChildren) {
    live_.state = State::Paused;
    ForChildren(withChildren, [](ParticleSystem& p) { p.Pause(false); });
}

void ParticleSystem::Stop(bool withChildren) {
    // Existing particles keep moving and ageing, since Simulate returns early only for Paused.
    // Clear is what removes them.
    live_.state = State::Stopped;
    live_.emitting = false;
    ForChildren(withChildren, [](ParticleSystem& p) { p.Stop(false); });
}

void ParticleSystem::Clear(bool withChildren) {
    live_.particles.clear();
    ForChildren(withChildren, [](ParticleSystem& p) { p.Clear(false); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // A system paused in the middle of emitting counts as alive even with no particles.
    if (!live_.particles.empty() || (live_.state != State::Stopped && live_.emitting)) return true;
    bool alive = false;
    if (withChildren)
        ForEachChildSystem(GetObject(), [&](ParticleSystem& p) { alive = alive || p.IsAlive(false); });
    return alive;
}

Bounds ParticleSystem::ParticleBounds() const {
    // With no particles the box has zero size and sits at the object. Otherwise it encloses
    // particle centres, not their drawn size.
    if (live_.particles.empty()) return {GetObject().Position().XY(), GetObject().Position().XY()};
    Bounds b{live_.particles.front().position, live_.particles.front().position};
    for (const Particle& p : live_.particles) {
        b.min = {std::min(b.min.x, p.position.x), std::min(b.min.y, p.position.y)};
        b.max = {std::max(b.max.x, p.position.x), std::max(b.max.y, p.position.y)};
    }
    return b;
}

void ParticleSystem::Simulate(float dt) {
    if (live_.state == State::Paused) return;
    // Emission comes before the movement, so new particles already move and age by the full dt in
    // this step.
    if (IsEmitting()) EmitForTime(dt);
    const float fall = -kGravity * gravityModifier * dt;
    for (Particle& p : live_.particles) {
        p.age += dt;
        // Gravity builds up in velocity alone; extraVelocity stays constant for the particle's
        // life.
        p.velocity.y += fall;
        p.position = p.position + (p.velocity + p.extraVelocity) * dt;
        p.rotation += p.angularVelocity * dt;
    }
    std::erase_if(live_.particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // A system that has finished emitting stays Playing until its last particle dies.
    if (live_.state == State::Playing && !live_.emitting && live_.particles.empty())
        live_.state = State::Stopped;
}

void ParticleSystem::EmitForTime(float dt) {
    const float cycle = std::max(duration, kShortestCycle);
    float from = live_.time;
    // Without looping, the time is cut at the cycle's end, so a long last step does not emit too
    // much.
    const float to = loop ? from + dt : std::min(from + dt, cycle);
    // Bursts whose time the cycle passes in [from, to), cycle by cycle.
    while (from < to) {
        // Time runs on across cycles. With a cycle of 2, a step from 1.9 to 2.1 is split into
        // [1.9, 2) and [2, 2.1), and a burst at time 0 fires in the second part. A burst timed at
        // or beyond the cycle's length does not fire.
        const float cycleStart = std::floor(from / cycle) * cycle;
        const float end = std::min(to, cycleStart + cycle);
        for (const Burst& b : bursts) {
            const float at = cycleStart + b.time;
            if (at >= from && at < end) Emit(b.count);
        }
        // Rounding can leave end no later than from, and the loop would then never advance.
        if (end <= from) break;
        from = end;
    }
    // The fraction is carried over: at 10 per second and steps of 0.016, each step adds 0.16, so
    // the seventh reaches 1.12, emits one and keeps 0.12.
    live_.carry += rateOverTime * (to - live_.time);
    const int owed = static_cast<int>(live_.carry);
    live_.carry -= static_cast<float>(owed);
    Emit(owed);
    live_.time += dt;
    if (!loop && live_.time >= cycle) live_.emitting = false;
}

void ParticleSystem::SetGentle(bool gentle) {
    Gentle() = gentle;
}

bool ParticleSystem::IsGentle() {
    return Gentle();
}

void ParticleSystem::EmitOne() {
    // A particle refused at the limit is dropped, not owed to a later step. The check precedes the
    // gentle one, so a refusal does not upset the alternation.
    if (static_cast<int>(live_.particles.size()) >= maxParticles) return;
    // Gentle effects let every other particle go unborn, from the second on.
    if (Gentle()) {
        const bool skip = live_.gentleSkip;
        live_.gentleSkip = !skip;
        if (skip) return;
    }
    auto& random = GetScene().System<RenderWorld>().EffectRandom();
    const Object& o = GetObject();
    // shapeSpread is the full width of the fan: 30 gives up to 15 degrees to either side of
    // shapeAngle.
    const float angle = o.Rotation() + shapeAngle + FloatRange(-0.5f, 0.5f).Pick(random) * shapeSpread;
    const Vec2 direction = Rotate({1, 0}, angle);
    Particle p;
    p.position = o.Position().XY() + direction * (shapeRadius * FloatRange(0, 1).Pick(random));
    p.velocity = direction * startSpeed.Pick(random);
    p.extraVelocity = {velocityOverLifetimeX.Pick(random), velocityOverLifetimeY.Pick(random)};
    p.color = startColor.Pick(random);
    // The lower limit keeps the division of age by lifetime in Draw valid.
    p.lifetime = std::max(startLifetime.Pick(random), 0.001f);
    p.size = startSize.Pick(random);
    p.rotation = startRotation.Pick(random);
    p.angularVelocity = angularVelocity.Pick(random);
    if (Gentle()) {
        p.velocity = p.velocity * kGentleSpeed;
        p.extraVelocity = p.extraVelocity * kGentleSpeed;
        p.angularVelocity *= kGentleSpeed;
    }
    live_.particles.push_back(p);
}

void ParticleSystem::Draw(const WorldView& view, RenderTarget& target) const {
    if (live_.particles.empty()) return;
    // Kept between calls to reuse their memory, so they must be cleared first.
    static thread_local std::vector<Vertex> vertices;
    static thread_local std::vector<int> indices;
    vertices.clear();
    indices.clear();
    for (const Particle& p : live_.particles) {
        const float t = p.age / p.lifetime;
        const Color life = colorOverLifetime.Evaluate(t);
        const Color c{p.color.r * life.r, p.color.g * life.g, p.color.b * life.b, p.color.a * life.a};
        // The size goes from full at birth towards size × endSize: with endSize 0, a particle
        // halfway through its life is half as big.
        const float half = 0.5f * p.size * LerpUnclamped(1, endSize, t) * view.unitPixels;
        if (c.a <= 0 || half <= 0) continue;
        const Vec2 centre = view.ToPixels(p.position);
        // With y down, the standard rotation by the clockwise screen angle turns the quad as SDL would.
        const Vec2 ax = Rotate({half, 0}, view.ScreenAngle(p.rotation));  // the particle's right
        // A quarter turn of ax: (half, 0) becomes (0, half), which points down because y grows
        // downwards.
        const Vec2 ay{-ax.y, ax.x};                                       // its down on the screen
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({centre - ax - ay, c, {0, 0}});
        vertices.push_back({centre + ax - ay, c, {1, 0}});
        vertices.push_back({centre + ax + ay, c, {1, 1}});
        vertices.push_back({centre - ax + ay, c, {0, 1}});
        // Two triangles share the diagonal from the first corner to the third; base shifts the
        // indices past the earlier quads.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    target.DrawTriangles(sprite.Asset(), vertices, indices);
}

}  // namespace platform
