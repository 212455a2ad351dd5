/*
 * Tests a component that stops particle emission on its own object and on a child object once a
 * timer runs out. Each test builds one particle system under another, steps whole frames and then
 * reads whether they still emit. Particles already alive at the stop are expected to remain.
 */
#include "game/pieces/pause_particle_emission_on_time.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/render/particle_system.h"
#include "support/scene_fixture.h"

namespace {

struct Effect {
    platform::ParticleSystem* parent = nullptr;
    platform::ParticleSystem* child = nullptr;
};

Effect Build(testing_support::SceneFixture& fixture, float timer) {
    Effect effect;
    fixture.Build([&](platform::Scene& scene) {
        platform::Object& o = scene.CreateObject("Smoke");
        effect.parent = &o.AddComponent<platform::ParticleSystem>();
        o.AddComponent<PauseParticleEmissionOnTime>().timer = timer;
        effect.child = &scene.CreateObject("Sparks", &o).AddComponent<platform::ParticleSystem>();
    });
    return effect;
}

TEST(PauseParticleEmissionOnTimeTest, ZeroTimerStopsInTheFirstFrame) {
    testing_support::SceneFixture fixture;
    const Effect effect = Build(fixture, 0);
    fixture.Frame();
    EXPECT_FALSE(effect.parent->IsEmitting());
    EXPECT_FALSE(effect.child->IsEmitting());
}

TEST(PauseParticleEmissionOnTimeTest, EmitsUntilTheTimerRunsOutThenStaysStopped) {
    testing_support::SceneFixture fixture;
    const Effect effect = Build(fixture, 0.5f);
    fixture.Frames(20);  // 0.33 s
    EXPECT_TRUE(effect.parent->IsEmitting());
    // 32 frames in all make about 0.533 s, just past the 0.5 s timer.
    fixture.Frames(12);
    EXPECT_FALSE(effect.parent->IsEmitting());
    EXPECT_FALSE(effect.child->IsEmitting());
    EXPECT_GT(effect.parent->ParticleCount(), 0) << "live particles finish their lives";
    // Starting the system again by hand must not last: a component that stopped it just once would
    // leave it emitting here.
    effect.parent->Play();
    fixture.Frame();
    EXPECT_FALSE(effect.parent->IsEmitting()) << "the stop is repeated every frame";
}

}  // namespace
