/*
 * Runs particle systems frame by frame and checks how many particles are born, how far they move
 * and when they are gone. Each test sets up a system, steps the scene's render world by hand and
 * then reads counts, bounds or play state. The steady rate is off and the particles stand still
 * unless a test changes that, so expected counts follow from bursts and elapsed time.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/render/render_fixture.h"
#include "platform/render/render_world.h"

namespace platform::test {
namespace {

class ParticleSystemTest : public RenderTest {
protected:
    // A burst of n still particles living `life` seconds, no steady rate.
    ParticleSystem& Burst(const char* name, int n, float life = 1, Object* parent = nullptr) {
        Object& o = scene.CreateObject(name, parent);
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.rateOverTime = 0;
        ps.bursts = {{0, n}};
        ps.startLifetime = life;
        ps.startSpeed = 0;
        ps.loop = false;
        ps.duration = 1;
        return ps;
    }
    // Steps only the render world, which is what advances the particles. An eighth of a second is
    // exact in binary, so eight frames make exactly one second without rounding drift.
    void Frames(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i) scene.System<RenderWorld>().LateFrame(dt);
    }
};

TEST_F(ParticleSystemTest, BurstsAndRateEmitOverTheCycle) {
    ParticleSystem& ps = Burst("Looping", 5, 10);
    ps.loop = true;
    ps.duration = 1;
    ps.rateOverTime = 10;
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 5 + 1);  // the burst at 0, and 10 a second for 0.125 s
    // Eight frames in all reach 1 s, so the rate has paid 10 × 1 = 10 particles. The lifetime of
    // 10 s keeps every one of them in the count.
    Frames(7);
    EXPECT_EQ(ps.ParticleCount(), 5 + 10);
    Frames(1);  // the next cycle bursts again
    EXPECT_EQ(ps.ParticleCount(), 5 + 10 + 5 + 1);
}

TEST_F(ParticleSystemTest, StopEndsEmissionWhileLiveParticlesFinishAndChildrenStopToo) {
    ParticleSystem& parent = Burst("Parent", 3, 0.5f);
    parent.loop = true;
    parent.rateOverTime = 20;
    ParticleSystem& child = Burst("Child", 2, 0.5f, &parent.GetObject());
    child.loop = true;
    Frames(2);
    ASSERT_TRUE(parent.IsEmitting());
    const int live = parent.ParticleCount();
    parent.Stop();
    EXPECT_FALSE(parent.IsEmitting());
    EXPECT_FALSE(child.IsEmitting());
    EXPECT_TRUE(parent.IsAlive());
    Frames(1);
    // At most, not equal: particles that reach the end of their life may leave the count, but it
    // must not grow.
    EXPECT_LE(parent.ParticleCount(), live);  // none born after the stop
    // Six more frames are 0.75 s, longer than the 0.5 s lifetime, so even the youngest particle is
    // gone.
    Frames(6);
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_FALSE(parent.IsAlive());
    // Play starts a fresh cycle, children included.
    parent.Play();
    Frames(1);
    EXPECT_GE(parent.ParticleCount(), 3);
    // The child has no steady rate, so its count is exactly its burst, while the parent's rate may
    // add to its 3.
    EXPECT_EQ(child.ParticleCount(), 2);
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
    ParticleSystem& ps = Burst("Paused", 4, 1);
    ps.startSpeed = 2;
    ps.shapeSpread = 0;  // all straight up
    Frames(1);
    ps.Pause();
    const float top = ps.ParticleBounds().max.y;
    Frames(20);
    EXPECT_TRUE(ps.IsPaused());
    EXPECT_EQ(ps.ParticleCount(), 4);
    // Compared exactly, because a paused system must not move its particles at all, even over 20
    // frames.
    EXPECT_EQ(ps.ParticleBounds().max.y, top);
    EXPECT_TRUE(ps.IsAlive());
    ps.Play();
    Frames(1);
    EXPECT_NEAR(ps.ParticleBounds().max.y, top + 2 * 0.125f, 1e-4f);  // speed 2 for one frame
    // Together with the two earlier frames this is 12 × 0.125 = 1.5 s of play, past the 1 s
    // lifetime. The paused frames do not count.
    Frames(10);
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, VelocityOverLifetimeMovesParticlesByConstantsOrWithinTheRange) {
    struct Case {
        FloatRange x, y;
    };
    const Case cases[] = {{0, 1.5f}, {FloatRange(-2, 2), -3}, {0, 0}};
    for (const Case& c : cases) {
        Scene local("Local");
        Object& o = local.CreateObject("Shatter");
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.rateOverTime = 0;
        ps.bursts = {{0, 50}};
        ps.startSpeed = 0;
        ps.startLifetime = 5;
        ps.velocityOverLifetimeX = c.x;
        ps.velocityOverLifetimeY = c.y;
        for (int i = 0; i < 10; ++i) local.System<RenderWorld>().LateFrame(0.1f);  // one second
        ASSERT_EQ(ps.ParticleCount(), 50);
        const Bounds spread = ps.ParticleBounds();
        // Each y here is a constant, so after one second all particles stand at that height: -3 in
        // the second case gives both a lowest and a highest y of -3. A random y range would only
        // have to stay within its limits, as x does below.
        EXPECT_NEAR(spread.min.y, c.y.min, 1e-3f);
        EXPECT_NEAR(spread.max.y, c.y.max, 1e-3f);
        EXPECT_GE(spread.min.x, c.x.min - 1e-3f);
        EXPECT_LE(spread.max.x, c.x.max + 1e-3f);
        if (!c.x.IsConstant()) {
            EXPECT_GT(spread.Size().x, 1.0f);  // each particle picks its own value
        }
    }
}

TEST_F(ParticleSystemTest, ACopyStartsWithoutParticlesAndPlaysOnAwake) {
    ParticleSystem& original = Burst("Original", 6, 10);
    Frames(1);
    ASSERT_EQ(original.ParticleCount(), 6);
    Object& copy = scene.Instantiate(original.GetObject(), Vec3{2, 0});
    auto* ps = copy.GetComponent<ParticleSystem>();
    EXPECT_EQ(ps->ParticleCount(), 0);
    // The copy plays without a call to Play, yet holds nothing until its first frame brings its
    // own burst.
    EXPECT_TRUE(ps->IsEmitting());
    Frames(1);
    EXPECT_EQ(ps->ParticleCount(), 6);
}

TEST_F(ParticleSystemTest, ANonLoopingCycleEndsAndPlayStartsAnother) {
    ParticleSystem& ps = Burst("Once", 2, 0.05f);
    // Eleven frames are 1.375 s, past both the 1 s cycle and the short lifetime, so nothing is
    // left to emit or to draw.
    Frames(11);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_FALSE(ps.IsPlaying());
    ps.Play();
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 0);  // born and gone within the 0.1 s frame
    EXPECT_TRUE(ps.IsEmitting());
}

}  // namespace
}  // namespace platform::test
