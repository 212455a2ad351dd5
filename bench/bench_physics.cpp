// The game's whole fixed step (every component's fixed-step call, then the physics step: sync from the
// objects, Box2D step, pose write-back, contact calls to the components) against Box2D stepping the same
// world by hand: one bouncing ball, a level of static bricks, 20 kinematic bricks moving sideways and 30
// cannon balls flying across the rows, refired when they leave. Both sides run the same game rules, the
// engine through its components and the raw side in plain loops and a contact listener.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "support/ratio.h"

namespace {

using platform::Vec2;

constexpr float kStep = 0.02f;
// Each benchmark plays the same 20 s from a fresh level a few times and keeps the fastest run, so that other
// work on the machine does not tilt the comparison.
constexpr int kSteps = 1000;
constexpr int kRounds = 9;
constexpr Vec2 kBrickSize{1.0f, 0.3f};
constexpr Vec2 kBallSize{0.4f, 0.4f};
constexpr Vec2 kCannonBallSize{0.3f, 0.3f};
constexpr float kBounceSpeed = 6;
constexpr float kMoverSpeed = 2;
constexpr float kMoverEdge = 2.5f;
constexpr float kCannonEdge = 4;

// The level both sides build: rows of five bricks two units apart, movers between the first rows, cannon
// balls launched from both sides across the rows.
struct Cannon {
    Vec2 start;
    Vec2 velocity;
};
struct Layout {
    std::vector<Vec2> bricks;
    std::vector<Vec2> movers;
    std::vector<Cannon> cannons;
    Vec2 ball{0.1f, 2};
};

Layout MakeLayout(int bricks) {
    Layout layout;
    for (int i = 0; i < bricks; ++i)
        layout.bricks.push_back({-2.4f + 1.2f * float(i % 5), -2.0f * float(i / 5)});
    for (int i = 0; i < 20; ++i) layout.movers.push_back({-2.0f + float(i % 5), -2.0f * float(i) - 1});
    for (int i = 0; i < 30; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        layout.cannons.push_back({{3.5f * side, -2.0f * float(i) - 0.6f}, {-8 * side, 4}});
    }
    return layout;
}

bool OutOfRange(Vec2 p, const Cannon& cannon) {
    return std::fabs(p.x) > kCannonEdge || p.y < cannon.start.y - 6;
}

// --- the engine side: components ---

// The game's components find their body once, at creation.
template <class T>
class WithBody : public platform::ComponentOf<T> {
public:
    void OnCreate() override { body = this->GetObject().template GetComponent<platform::Rigidbody>(); }
    platform::Rigidbody* body = nullptr;
};

class Bouncer : public WithBody<Bouncer> {
public:
    [[nodiscard]] const char* TypeName() const override { return "Bouncer"; }
    void OnCollisionBegin(const platform::Collision& c) override {
        if (c.contacts[0].normal.y > 0.9f) body->SetVelocity({0, kBounceSpeed});
    }
};

class Mover : public WithBody<Mover> {
public:
    [[nodiscard]] const char* TypeName() const override { return "Mover"; }
    void OnFixedUpdate() override {
        const float x = body->Position().x;
        if (x > kMoverEdge)
            body->SetVelocity({-kMoverSpeed, 0});
        else if (x < -kMoverEdge)
            body->SetVelocity({kMoverSpeed, 0});
    }
};

class CannonBall : public WithBody<CannonBall> {
public:
    [[nodiscard]] const char* TypeName() const override { return "CannonBall"; }
    void OnFixedUpdate() override {
        if (!OutOfRange(body->Position(), cannon)) return;
        body->SetPosition(cannon.start);
        body->SetVelocity(cannon.velocity);
    }
    void OnCollisionBegin(const platform::Collision&) override { ++contacts; }
    void OnCollisionStay(const platform::Collision&) override { ++contacts; }
    Cannon cannon;
    int contacts = 0;
};

platform::Object& AddBox(platform::Scene& scene, Vec2 at, Vec2 size) {
    platform::Object& o = scene.CreateObject("Box");
    o.SetPosition(at);
    o.AddComponent<platform::BoxCollider>().SetSize(size);
    return o;
}

platform::Rigidbody& AddBody(platform::Object& o, platform::BodyType type) {
    auto& body = o.AddComponent<platform::Rigidbody>();
    body.SetType(type);
    return body;
}

void BuildEngineScene(platform::Scene& scene, const Layout& layout) {
    scene.BeginBuilding();
    for (Vec2 p : layout.bricks) AddBox(scene, p, kBrickSize);
    platform::Object& ball = AddBox(scene, layout.ball, kBallSize);
    auto& ballBody = AddBody(ball, platform::BodyType::Dynamic);
    ballBody.SetFreezeRotation(true);
    ballBody.SetContinuousCollision(true);
    ball.AddComponent<Bouncer>();
    for (std::size_t i = 0; i < layout.movers.size(); ++i) {
        platform::Object& o = AddBox(scene, layout.movers[i], kBrickSize);
        AddBody(o, platform::BodyType::Kinematic).SetVelocity({i % 2 ? -kMoverSpeed : kMoverSpeed, 0});
        o.AddComponent<Mover>();
    }
    for (const Cannon& cannon : layout.cannons) {
        platform::Object& o = AddBox(scene, cannon.start, kCannonBallSize);
        AddBody(o, platform::BodyType::Dynamic).SetVelocity(cannon.velocity);
        o.AddComponent<CannonBall>().cannon = cannon;
    }
    scene.FinishBuilding();
}

// The game's whole fixed step: every component's fixed-step call (the movers' and cannon balls' rules among
// them), then the physics step with its contact calls, as the runtime runs it each step.
struct EngineLevel {
    explicit EngineLevel(const Layout& layout) { BuildEngineScene(scene, layout); }
    void Step() { scene.FixedStep(); }
    platform::Scene scene{"bench"};
};

// --- the raw side: Box2D by hand ---

class RawListener final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        ++begins;
        if (contact->GetFixtureA()->GetBody() != ball && contact->GetFixtureB()->GetBody() != ball) return;
        if (contact->GetManifold()->pointCount == 0) return;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const float up = contact->GetFixtureB()->GetBody() == ball ? manifold.normal.y : -manifold.normal.y;
        if (up > 0.9f) ballLanded = true;
    }
    b2Body* ball = nullptr;
    bool ballLanded = false;
    int begins = 0;
};

struct RawWorld {
    explicit RawWorld(const Layout& layout) : cannons(layout.cannons) {
        world.SetContactListener(&listener);
        b2BodyDef groundDef;
        ground = world.CreateBody(&groundDef);
        for (Vec2 p : layout.bricks) AddFixture(*ground, p, kBrickSize);
        ball = AddBody(b2_dynamicBody, layout.ball, kBallSize);
        ball->SetFixedRotation(true);
        ball->SetBullet(true);
        listener.ball = ball;
        for (std::size_t i = 0; i < layout.movers.size(); ++i) {
            b2Body* m = AddBody(b2_kinematicBody, layout.movers[i], kBrickSize);
            m->SetLinearVelocity({i % 2 ? -kMoverSpeed : kMoverSpeed, 0});
            movers.push_back(m);
        }
        for (const Cannon& c : cannons) {
            b2Body* b = AddBody(b2_dynamicBody, c.start, kCannonBallSize);
            b->SetLinearVelocity({c.velocity.x, c.velocity.y});
            balls.push_back(b);
        }
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            if (b->GetType() != b2_staticBody) poses.emplace_back();
    }

    static void AddFixture(b2Body& body, Vec2 at, Vec2 size) {
        b2PolygonShape shape;
        shape.SetAsBox(size.x / 2, size.y / 2, {at.x, at.y}, 0);
        body.CreateFixture(&shape, 1);
    }
    b2Body* AddBody(b2BodyType type, Vec2 at, Vec2 size) {
        b2BodyDef def;
        def.type = type;
        def.position = {at.x, at.y};
        b2Body* body = world.CreateBody(&def);
        AddFixture(*body, {0, 0}, size);
        return body;
    }

    void Step() {
        for (b2Body* m : movers) {
            const float x = m->GetPosition().x;
            if (x > kMoverEdge)
                m->SetLinearVelocity({-kMoverSpeed, 0});
            else if (x < -kMoverEdge)
                m->SetLinearVelocity({kMoverSpeed, 0});
        }
        for (std::size_t i = 0; i < balls.size(); ++i) {
            const b2Vec2 p = balls[i]->GetPosition();
            if (!OutOfRange({p.x, p.y}, cannons[i])) continue;
            balls[i]->SetTransform({cannons[i].start.x, cannons[i].start.y}, balls[i]->GetAngle());
            balls[i]->SetAwake(true);
            balls[i]->SetLinearVelocity({cannons[i].velocity.x, cannons[i].velocity.y});
        }
        listener.ballLanded = false;
        world.Step(kStep, 8, 3);
        if (listener.ballLanded) ball->SetLinearVelocity({0, kBounceSpeed});
        // A hand-written game copies the poses to its sprites.
        std::size_t i = 0;
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            if (b->GetType() != b2_staticBody) poses[i++] = {b->GetPosition(), b->GetAngle()};
    }

    b2World world{{0, -9.81f}};
    RawListener listener;
    b2Body* ground = nullptr;
    b2Body* ball = nullptr;
    std::vector<b2Body*> movers;
    std::vector<b2Body*> balls;
    std::vector<Cannon> cannons;
    std::vector<std::pair<b2Vec2, float>> poses;
};

// Seconds per step of the fastest of kRounds plays of kSteps from a fresh level; building the level and its
// first step (which makes the fixtures) are not timed.
template <class Level>
void BM_Play(benchmark::State& state) {
    platform::SetLogToStderr(false);
    const Layout layout = MakeLayout(int(state.range(0)));
    for (auto _ : state) {
        double best = 1e9;
        for (int round = 0; round < kRounds; ++round) {
            Level level(layout);
            level.Step();
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kSteps; ++i) level.Step();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            best = std::min(best, took.count() / kSteps);
        }
        state.SetIterationTime(best);
    }
}

void BM_EnginePhysics(benchmark::State& state) {
    BM_Play<EngineLevel>(state);
}
void BM_RawPhysics(benchmark::State& state) {
    BM_Play<RawWorld>(state);
}

void PlayArguments(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_EnginePhysics)->Apply(PlayArguments);
BENCHMARK(BM_RawPhysics)->Apply(PlayArguments);

std::string Name(const char* benchmark, int bricks) {
    return std::string(benchmark) + "/" + std::to_string(bricks) + "/iterations:1/manual_time";
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndReport(
        argc, argv,
        {{"physics_1k", Name("BM_EnginePhysics", 1000), Name("BM_RawPhysics", 1000)},
         {"physics_10k", Name("BM_EnginePhysics", 10000), Name("BM_RawPhysics", 10000)},
         {"physics_10k_over_1k", Name("BM_EnginePhysics", 10000), Name("BM_EnginePhysics", 1000)}});
}
