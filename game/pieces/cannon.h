// Cannon: a side cannon at the left or right edge of the view that fires a cannon ball across the level every
// fireRate seconds, straight sideways or rising at 45 degrees toward the middle. The clock only orders a
// shot: it sets the animator trigger "Fire" or "Fire45", and the firing animation sends the action "Fire"
// at the moment of the shot, which launches the ball (Fire). The cannon never looks at the player: what a
// ball does to it is the business of the ball's own contact rules. The generator places a cannon and then
// sets CDirection, which mirrors it to face the way it fires, and the seed of the cannon's own random
// stream, from which its first wait and a "Both" cannon's kinds are drawn: what one cannon draws does not
// depend on what others drew before it, so a cannon put out of play far from the view (ViewSleep) wakes in
// exactly the state it would have had.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "game/pieces/frame_time.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/physics/box_collider.h"

class Cannon : public platform::ComponentOf<Cannon> {
public:
    // The way the cannon fires: one on the left edge fires Right, one on the right edge fires Left.
    enum class Direction : std::int32_t { Left = 0, Right = 1 };
    enum class FireType : std::int32_t { FourtyFive = 0, Straight = 1, Both = 2 };

    float cannonBallSpeed = 5;                   // world units per second
    float fireRate = 3;                          // seconds between two shot orders
    platform::Ref<platform::AudioSource> fire;   // the shot; replaced by a free-standing copy when it starts
    platform::Ref<platform::Object> cannonBall;  // template of the shot; carries a rigidbody
    platform::Animator* CMP_Anim = nullptr;      // the cannon's own, taken at creation
    platform::BoxCollider* CMP_Box = nullptr;    // the cannon's own, taken at creation
private:
    Direction _direction = Direction::Left;

public:
    FireType type = FireType::FourtyFive;           // what this cannon fires; set on the template
    FireType currentFireType = FireType::Straight;  // the kind the latest shot order chose
    float fireTimer = 0;                            // seconds since the last shot order

    [[nodiscard]] const char* TypeName() const override { return "Cannon"; }

    [[nodiscard]] Direction CDirection() const { return _direction; }
    // Stores the direction and faces the cannon that way: Right as drawn, Left mirrored (its local x scale
    // turned negative, which mirrors its children too).
    void SetCDirection(Direction direction);
    // Starts the cannon's own random stream; before its start.
    void SetSeed(std::uint64_t seed) { random_ = platform::RandomStream(seed); }

    void OnCreate() override;
    // The first shot order comes a random time in [0, fireRate] after the start.
    void OnStart() override;
    // The firing clock, once a frame.
    void OnUpdate() override;
    // Brings a cannon that was out of play from the frame it left up to where its frames would have
    // taken it: the clock and its orders over every frame it missed, the animation over those up to
    // animatedTo (the frame whose animation ran last), its shots not fired: a shot far from the view
    // leaves it at once and goes at the end of its next frame, touching nothing.
    void CatchUp(std::span<const FrameTime> frames, std::int64_t animatedTo);
    // "Fire", sent by the firing animation, launches the ball.
    void OnAction(std::string_view name) override;

    // Launches one ball of currentFireType from just above the cannon; the shot is heard only while the
    // cannon lies strictly inside the view's height.
    void Fire();

    // The velocity of a shot, s = speed: (±s, 0) straight, (±s, s) / sqrt 2 at 45 degrees. A direction other
    // than Right counts as Left, a type other than Straight as FourtyFive.
    [[nodiscard]] static platform::Vec2 ShotVelocity(Direction direction, FireType fireType, float speed);
    // Whether y lies strictly between the bottom and top edges of a view centred at cameraY.
    [[nodiscard]] static bool WithinViewHeight(float y, float cameraY, float orthographicSize);

private:
    void Tick(FrameTime time);
    void OrderShot();

    platform::RandomStream random_;
    std::int64_t lastFrame_ = -1;   // the last frame the clock ran
    std::int64_t caughtUpTo_ = -1;  // the last frame a catch-up ran the clock for
    bool catchingUp_ = false;       // the animation replays what it missed: no shot leaves
};
