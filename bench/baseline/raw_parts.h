// The pieces of the hand-written game the frame benchmarks compare with: what it keeps of the ball's
// touches, of what it draws, of the sky's clouds, of particle effects and of the live bricks and cannons,
// each in plain structs beside one Box2D world.
#pragma once

#include <SDL.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <random>
#include <vector>

#include "game/pieces/cannon.h"
#include "platform/core/math.h"
#include "platform/render/gradient.h"
#include "platform/render/value_ranges.h"

namespace bench {

using platform::Color;
using platform::Vec2;

// A fixture's user data: 0 for anything that is not a brick, else 1 + the index of its brick's piece.
constexpr std::uintptr_t kOtherFixture = 0;

// A touch of the ball this step: the piece (as in the fixture's user data), and whether it was a landing on
// a solid top.
struct BallTouch {
    std::uintptr_t piece = 0;
    bool sensor = false;
    bool landing = false;
    float ballX = 0;
};

// The ball lands on a brick's top: the game bounces it. Every touch of a piece is kept for the live side.
class LandingListener final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    b2Body* ball = nullptr;
    bool landed = false;
    bool recordTouches = false;
    std::vector<BallTouch> touches;
};

SDL_Color ToSdl(Color c);

// A colour over a lifetime, looked up in equal slices as a hand-written game would keep it.
std::vector<SDL_Color> Slices(const platform::Gradient& gradient);
SDL_Color SliceAt(const std::vector<SDL_Color>& slices, float t);

// What the hand-written game draws, in the engine's drawing order.
struct RawDrawn {
    enum class Kind { Sprite, Ball, Ribbon, Splash, Sky, Cloud };
    Kind kind = Kind::Sprite;
    SDL_Texture* texture = nullptr;
    Vec2 position{};  // world units; the ball's own is read from its body
    Vec2 size{};      // world units, scaled
    float rotation = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color tint{255, 255, 255, 255};  // its colour baked into the texture, its alpha a modulation
    bool opaque = false;                 // every pixel of the picture opaque
    b2Body* body = nullptr;  // a piece on a body of its own, or a cloud, is drawn where the body is
    bool hidden = false;     // a broken brick
};

// A cloud of the sky: its body drifts it, the camera's height and its factor give its height. Out of sight
// it sleeps: its body (made the first time it comes into sight) leaves the simulation and it is not drawn.
struct RawCloud {
    b2Body* body = nullptr;
    float factor = 0;
    float slotsDown = 0;  // its place in the column, less one: the top cloud sits one slot above
    float speed = 0;      // its drift, units per second
    float x = 0;          // where it fell asleep
    float asleepSince = 0;
    bool awake = false;
    std::size_t drawn = 0;  // its entry in the drawing
};

struct RawParticle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1, size = 0.1f;
    SDL_Color color{255, 255, 255, 255};
};

// A burst effect as the scene's template sets it up: its numbers, read once.
struct ParticleRecipe {
    int count = 0;
    platform::FloatRange lifetime, speed, size, extraX, extraY;
    float angle = 90, spread = 360, radius = 0, gravity = 0, endSize = 1;
    SDL_Color colorA{255, 255, 255, 255}, colorB{255, 255, 255, 255};
    std::vector<SDL_Color> fade;  // colour over a particle's life
    SDL_Texture* texture = nullptr;
};

// The particles of one kind of effect in flight.
struct RawEffect {
    ParticleRecipe recipe;
    std::vector<RawParticle> particles;
};

struct RibbonRecipe {
    float time = 0.3f, startWidth = 0.2f, endWidth = 0, minDistance = 0.05f;
    std::vector<SDL_Color> colors;  // from the ball (0) to the oldest point (1)
};

// What makes a body or a fixture again as it stands: a copy of the engine's, or one taken out of the world.
b2BodyDef DefOf(b2Body& body);
b2FixtureDef DefOf(b2Fixture& fixture);

// A body out of the world while its piece sleeps, as the game takes a sleeping piece's body out (Box2D walks
// every body it holds at every step): what makes it again as it was.
struct ParkedBody {
    b2BodyDef def;
    std::vector<b2PolygonShape> shapes;
    std::vector<b2FixtureDef> fixtures;  // their shapes pointed at when made
};

// A brick of the level as the live side keeps it.
struct RawPiece {
    enum class Kind { Plain, Breakable, Bomb, Ghost, Moving, Hinged };
    Kind kind = Kind::Plain;
    std::vector<b2Fixture*> fixtures;
    b2Body* body = nullptr;  // moving and hinged bricks
    int drawn = -1;          // index into the drawing list
    bool gone = false;
    float y = 0;          // where it was placed
    bool awake = false;   // within reach of the view, as the game's pieces sleep
    long asleepFrom = 0;  // the first frame, or fixed step for a moving brick, it missed asleep
    ParkedBody parked;    // a moving or hinged brick's body while it sleeps
    // Moving: speed and half the drawn width. Hinged: the joints, left then right, with their anchors on
    // the brick and whether each still holds it. Bomb: the fuse.
    float speed = 0, halfWidth = 0;
    b2Joint* hinges[2] = {nullptr, nullptr};
    b2Vec2 hingeAnchors[2];
    bool holds[2] = {false, false};
    bool hingeTaken = false;
    float fuse = -1;  // seconds burnt, or -1 when unlit
    // Ghost: the cycle's numbers as FadeInOut keeps them.
    float every = 3, duration = 1, timer = 0, phase = 0;
    bool ghosted = false;
    RawEffect* shatter = nullptr;  // the shards of a breakable brick
};

// A bomb's blast: its hazard fixture for a moment, its flash and fireball growing and fading.
struct RawBlast {
    Vec2 at;
    float age = 0;
    b2Fixture* hazard = nullptr;
};

// A side cannon's clock and aim; its shots are bodies of the world until they leave the view.
struct RawCannon {
    Vec2 muzzle;
    Vec2 straight, rising;  // the two shots' velocities
    Cannon::FireType type = Cannon::FireType::Straight;
    float fireRate = 3, timer = 0;
    long asleepFrom = -1;  // the first frame it missed out of reach of the view, as the game's cannons sleep
};

constexpr float kStep = 0.02f;  // the fixed step, seconds

// The game camera's shake (game/ball/camera_controller.cpp).
constexpr float kFallShakeSeconds = 0.1f;
constexpr float kFallShakePerSpeed = 0.001f;
constexpr float kJoltSeconds = 0.1f;
constexpr float kJoltPerSpeedChange = 0.006f;
constexpr float kRollPerAmplitude = 20;

float Pick(std::minstd_rand& random, platform::FloatRange r);

}  // namespace bench
