/*
 * Turns Box2D contacts into ball touches, copies bodies and fixtures into definitions that can
 * remake them, and holds the colour and random helpers. The listener only records what happened,
 * because Box2D locks its world during contact callbacks; whoever reads landed and touches has to
 * reset them.
 */
#include "baseline/raw_parts.h"

#include <algorithm>

namespace bench {
namespace {

constexpr int kColorSlices = 32;

}  // namespace

void LandingListener::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    const bool ballIsA = a->GetBody() == ball, ballIsB = b->GetBody() == ball;
    if (ballIsA == ballIsB) return;
    b2Fixture* other = ballIsA ? b : a;
    const std::uintptr_t piece = other->GetUserData().pointer;
    if (piece == kOtherFixture) return;
    BallTouch touch{piece, other->IsSensor(), false, ball->GetPosition().x};
    if (!touch.sensor && contact->GetManifold()->pointCount > 0) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from A to B, so it is turned here to point at the ball. Its y is
        // the cosine of the tilt: above 0.9 means within about 26 degrees of straight up.
        const float up = ballIsB ? manifold.normal.y : -manifold.normal.y;
        touch.landing = up > 0.9f;
        landed = landed || touch.landing;
    }
    if (recordTouches) touches.push_back(touch);
}

b2BodyDef DefOf(b2Body& body) {
    b2BodyDef def;
    def.type = body.GetType();
    def.position = body.GetPosition();
    def.angle = body.GetAngle();
    def.linearVelocity = body.GetLinearVelocity();
    def.angularVelocity = body.GetAngularVelocity();
    def.fixedRotation = body.IsFixedRotation();
    def.bullet = body.IsBullet();
    def.gravityScale = body.GetGravityScale();
    def.awake = body.IsAwake();
    def.enabled = body.IsEnabled();
    return def;
}

b2FixtureDef DefOf(b2Fixture& fixture) {
    b2FixtureDef def;
    // Borrowed from the fixture and gone with it: Unpark points it at a kept copy before use.
    def.shape = fixture.GetShape();
    def.density = fixture.GetDensity();
    def.friction = fixture.GetFriction();
    def.restitution = fixture.GetRestitution();
    def.isSensor = fixture.IsSensor();
    def.filter = fixture.GetFilterData();
    def.userData = fixture.GetUserData();
    return def;
}

SDL_Color ToSdl(Color c) {
    return {Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), Uint8(c.a * 255)};
}

std::vector<SDL_Color> Slices(const platform::Gradient& gradient) {
    std::vector<SDL_Color> out;
    for (int i = 0; i < kColorSlices; ++i)
        out.push_back(ToSdl(gradient.Evaluate(i / float(kColorSlices - 1))));
    return out;
}

SDL_Color SliceAt(const std::vector<SDL_Color>& slices, float t) {
    // Truncates to the slice below: t = 0.5 gives 15.5, so slice 15. A t outside 0 to 1 takes an
    // end slice. The list must hold all 32 entries that Slices makes.
    return slices[std::clamp(static_cast<int>(t * (kColorSlices - 1)), 0, kColorSlices - 1)];
}

float Pick(std::minstd_rand& random, platform::FloatRange r) {
    return r.min + (r.max - r.min) * std::uniform_real_distribution<float>(0, 1)(random);
}

}  // namespace bench
