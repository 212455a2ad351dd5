/*
 * Counts time toward the next shot and leaves the launch itself to the firing animation. OnUpdate
 * and CatchUp both feed Tick, which calls OrderShot once the wait is over; OrderShot stores the
 * kind in currentFireType and sets the trigger, and the animation's action later reaches Fire
 * through OnAction, which reads that kind. The frame numbers lastFrame_ and caughtUpTo_ keep the
 * clock from counting a frame twice when a catch-up and a normal update fall in the same one.
 */
#include "game/pieces/cannon.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace {

// The shot leaves this share of the cannon's collider height above its centre, at the barrel.
constexpr float kMuzzleHeight = 0.8f;

}  // namespace

void Cannon::SetCDirection(Direction direction) {
    _direction = direction;
    platform::Object& o = GetObject();
    platform::Vec3 scale = o.LocalScale();
    // Taking the magnitude first makes repeated calls harmless: a scale of -2 becomes 2 for Right
    // and stays -2 for Left.
    scale.x = direction == Direction::Right ? std::fabs(scale.x) : -std::fabs(scale.x);
    o.SetLocalScale(scale);
}

void Cannon::OnCreate() {
    CMP_Box = GetObject().GetComponent<platform::BoxCollider>();
    CMP_Anim = GetObject().GetComponent<platform::Animator>();
    if (!CMP_Anim)
        platform::LogWarning("PIECES: cannon '" + GetObject().Path() + "' has no animator; it never fires");
}

void Cannon::OnStart() {
    // A head start on the clock: with fireRate 3 and a draw of 2, the first order comes about 1
    // second in.
    fireTimer = random_.Range(0.0f, fireRate);
    // Every cannon its own voice, so that two shots at once are both heard.
    if (fire) fire = &fire->CreateCopy();
}

void Cannon::OnUpdate() {
    const std::int64_t frame = GetScene().Clock().frame;
    // A cannon woken earlier in this frame has already had the frame's time from CatchUp; ticking
    // again would add it twice.
    if (frame <= caughtUpTo_) return;
    Tick({frame, DeltaTime()});
}

void Cannon::Tick(FrameTime time) {
    lastFrame_ = time.frame;
    fireTimer += time.dt;
    if (fireTimer < fireRate) return;
    OrderShot();
    // The overshoot is dropped, not carried over: 2.9 plus a frame of 0.2 orders a shot at 3.1 and
    // the next wait starts from 0. This is why CatchUp must replay frames one by one; adding up
    // their lengths would give another phase.
    fireTimer = 0;
}

void Cannon::CatchUp(std::span<const FrameTime> frames, std::int64_t animatedTo) {
    catchingUp_ = true;
    // In the order of a frame: the clock, then the animation.
    for (const FrameTime& f : frames) {
        // The list may open with a frame whose clock ran before the cannon left play, hence the
        // test. The animation has its own limit: frames after animatedTo have yet to be animated
        // by the scene.
        if (f.frame > lastFrame_) Tick(f);
        if (CMP_Anim && f.frame <= animatedTo) CMP_Anim->Advance(f.dt);
    }
    caughtUpTo_ = lastFrame_;
    catchingUp_ = false;
}

void Cannon::OrderShot() {
    switch (type) {
        case FireType::Straight:
            currentFireType = FireType::Straight;
            break;
        // This is the one case that draws from random_, so replaying the same orders leaves the
        // stream where it would have been.
        case FireType::Both:
            // Drawn anew each time: the same kind may come several times in a row.
            currentFireType = random_.Range(0, 2) == 1 ? FireType::FourtyFive : FireType::Straight;
            break;
        case FireType::FourtyFive:
        default:
            currentFireType = FireType::FourtyFive;
            break;
    }
    if (CMP_Anim) CMP_Anim->SetTrigger(currentFireType == FireType::Straight ? "Fire" : "Fire45");
}

void Cannon::OnAction(std::string_view name) {
    if (name == "Fire" && !catchingUp_) Fire();
}

void Cannon::Fire() {
    platform::Scene& scene = GetScene();
    const platform::Vec3 at = GetObject().Position();
    const platform::Camera* camera = platform::Camera::Main(scene);
    if (fire && camera && WithinViewHeight(at.y, camera->GetObject().Position().y, camera->orthographicSize))
        fire->Play();
    if (!cannonBall) {
        platform::LogWarning("PIECES: cannon '" + GetObject().Path() + "' has no cannon ball to fire");
        return;
    }
    // Without a collider the ball starts at the cannon's own position; with one 1.5 high it starts
    // 1.2 above it.
    const float height = CMP_Box ? CMP_Box->Bounds().Size().y : 0;
    platform::Object& shot = scene.Instantiate(*cannonBall, {at.x, at.y + kMuzzleHeight * height, 0});
    if (auto* body = shot.GetComponent<platform::Rigidbody>())
        body->SetVelocity(ShotVelocity(_direction, currentFireType, cannonBallSpeed));
    else
        platform::LogWarning("PIECES: cannon ball '" + shot.Path() + "' has no rigidbody; it stays put");
}

platform::Vec2 Cannon::ShotVelocity(Direction direction, FireType fireType, float speed) {
    const float sideways = direction == Direction::Right ? speed : -speed;
    if (fireType == FireType::Straight) return {sideways, 0};
    // Scaling both parts by about 0.707 keeps the speed the same as for a straight shot: 5 gives
    // 3.54 sideways and 3.54 up, again 5 along the diagonal.
    const float k = 1 / std::sqrt(2.0f);
    return {sideways * k, speed * k};
}

bool Cannon::WithinViewHeight(float y, float cameraY, float orthographicSize) {
    return y > cameraY - orthographicSize && y < cameraY + orthographicSize;
}
