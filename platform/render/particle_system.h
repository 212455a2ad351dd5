// ParticleSystem: a CPU particle effect emitted from its object. A cycle of `duration` seconds emits bursts
// at given times and a steady rate in between; looping effects repeat the cycle. Particles are simulated in
// world space: they start at the emitter with a start lifetime, speed, size, rotation and colour, fall with
// gravity × gravityModifier, move by their velocity plus a velocity over lifetime (per axis, a constant or a
// random value between two ends picked per particle), and take the colour over lifetime times their start
// colour. Play, Pause and Stop act on the child effects too; Stop ends the emission while live particles
// finish. A copy (from a template) starts with no particles, stopped.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/gradient.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite.h"
#include "platform/render/value_ranges.h"

namespace platform {

struct Burst {
    float time = 0;  // seconds into the cycle
    int count = 0;
};

class ParticleSystem : public ComponentOf<ParticleSystem>, public Drawable {
public:
    // Emission cycle.
    float duration = 5;       // seconds of one cycle
    bool loop = true;         // the cycle repeats
    bool playOnAwake = true;  // starts playing when enabled
    float rateOverTime = 10;  // particles per second
    std::vector<Burst> bursts;
    int maxParticles = 1000;

    // Each particle at its start.
    FloatRange startLifetime = 1;    // seconds
    FloatRange startSpeed = 5;       // world units per second
    FloatRange startSize = 0.2f;     // world units across
    FloatRange startRotation = 0;    // degrees, counter-clockwise
    FloatRange angularVelocity = 0;  // degrees per second
    ColorRange startColor;
    // Where particles start and which way they go: around shapeAngle (degrees in the object's frame, 90 = up)
    // within shapeSpread degrees (360 = every way), up to shapeRadius world units out from the object.
    float shapeAngle = 90;
    float shapeSpread = 360;
    float shapeRadius = 0;

    // Over each particle's life.
    float gravityModifier = 0;  // times 9.81 world units per second², downward
    FloatRange velocityOverLifetimeX = 0;
    FloatRange velocityOverLifetimeY = 0;
    Gradient colorOverLifetime;  // multiplies the start colour, from birth (0) to death (1)
    float endSize = 1;           // size at death as a multiple of the start size, reached linearly

    Sprite sprite;  // without one, particles are plain squares
    int sortingOrder = 0;

    [[nodiscard]] const char* TypeName() const override { return "ParticleSystem"; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Starts a cycle (or resumes a paused effect); an effect still emitting carries on.
    void Play(bool withChildren = true);
    // Freezes the effect: no emission, particles hold still.
    void Pause(bool withChildren = true);
    // Ends the emission; live particles finish their lives.
    void Stop(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Emits count particles now, playing or not.
    void Emit(int count);
    // Every effect of the run turns gentle (reduced motion): half the particles are born, at half the
    // speed. Off until set; it outlives scenes.
    static void SetGentle(bool gentle);
    [[nodiscard]] static bool IsGentle();

    [[nodiscard]] bool IsPlaying() const { return live_.state == State::Playing; }
    [[nodiscard]] bool IsPaused() const { return live_.state == State::Paused; }
    [[nodiscard]] bool IsEmitting() const { return live_.state == State::Playing && live_.emitting; }
    // Emitting, or paused with emission to come, or with live particles; child effects count too.
    [[nodiscard]] bool IsAlive(bool withChildren = true) const;
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(live_.particles.size()); }
    // The world box around the live particles' centres (a point at the object when there are none).
    [[nodiscard]] Bounds ParticleBounds() const;

    // One frame of simulation (the scene's RenderWorld calls it after the timed tasks).
    void Simulate(float dt);

    [[nodiscard]] int SortingOrder() const override { return sortingOrder; }
    [[nodiscard]] const Object& DrawnObject() const override { return GetObject(); }
    void Draw(const WorldView& view, RenderTarget& target) const override;

private:
    enum class State { Stopped, Playing, Paused };
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Vec2 extraVelocity;  // the velocity over lifetime picked at birth
        Color color;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float angularVelocity = 0;
    };
    // What the effect is doing; a copy of the component starts afresh.
    struct Live {
        State state = State::Stopped;
        bool emitting = false;
        float time = 0;           // seconds since the cycles started
        float carry = 0;          // fraction of a particle owed by the rate
        bool gentleSkip = false;  // the next particle of a gentle effect is skipped
        std::vector<Particle> particles;
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) { return *this; }
    };

    template <class F>
    void ForChildren(bool withChildren, F f);
    void EmitForTime(float dt);
    void EmitOne();
    void Unregister();

    Live live_;
};

}  // namespace platform
