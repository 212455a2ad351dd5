/*
 * Moves the ball and keeps its score between contacts. Creation looks up the sibling components
 * and sets ready_, which gates the start, frame and fixed-step work as well as Bounce. Each fixed
 * step steers, caps the fall, tests for a fast fall, counts steps and then records the velocity
 * that physics starts from. Bounce is called from the contact handlers; the upward velocity it
 * sets is what the next CountSteps reads as a stop, so contacts and scoring are linked only
 * through the body's velocity and lastStopStep.
 */
#include "game/ball/player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/ball/camera_controller.h"
#include "game/ball/praise.h"
#include "game/ball/revival_grace.h"
#include "game/ball/skin_controller.h"
#include "game/common/ball_states.h"
#include "game/flow/main.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace {

constexpr float kMenuSwipeDistance = 0.1f;  // world units off x = 0 at which a swipe leaves the menu
constexpr float kPulseThreshold = 4;        // units per second of landing speed below which no pulse is felt

// Clamps before narrowing, so a step difference wider than 32 bits becomes the nearest limit and
// does not change sign.
std::int32_t SaturateToInt32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Unchanged leaves whatever style the popup template has. Bold writes italic as well, so an italic
// template is turned upright.
void SetStyle(platform::Label& label, PraiseStyle style) {
    if (style == PraiseStyle::Unchanged) return;
    label.bold = true;
    label.italic = style == PraiseStyle::BoldItalic;
}

// A copy of the popup template under the canvas, and its label; nullptr when the scene lacks either.
platform::Label* MakePopup(const platform::Ref<platform::Object>& prefab,
                           const platform::Ref<platform::Canvas>& canvas) {
    if (!prefab || !canvas) return nullptr;
    platform::Object& popup = canvas->GetScene().Instantiate(*prefab, &canvas->GetObject());
    return popup.GetComponentInChildren<platform::Label>();
}

}  // namespace

void Player::OnCreate() {
    FindParts();
    // The dump callback dereferences the body and the animator without a check, so it is
    // registered only when both were found.
    if (ready_) RegisterDumpSection();
}

void Player::FindParts() {
    platform::Object& ball = GetObject();
    CMP_Rb = ball.GetComponent<platform::Rigidbody>();
    CMP_Box = ball.GetComponent<platform::BoxCollider>();
    CMP_Spr = ball.GetComponent<platform::SpriteRenderer>();
    CMP_Anim = ball.GetComponent<platform::Animator>();
    CMP_Skin = ball.GetComponent<SkinController>();
    CMP_Grace = ball.GetComponent<RevivalGrace>();
    if (platform::Object* sprite = ball.Child("PlayerSprite")) {
        CMP_SPRITE_Anim = sprite->GetComponent<platform::Animator>();
        CMP_SPRITE_Spr = sprite->GetComponent<platform::SpriteRenderer>();
    } else {
        platform::LogWarning("BALL: '" + ball.Path() +
                             "' has no child \"PlayerSprite\"; the drawn ball stays still");
    }
    // Only these parts are required. The grace, the child sprite, the camera controller, the
    // sounds and the splash may be missing, so each use of them needs its own null check.
    ready_ = CMP_Rb && CMP_Box && CMP_Spr && CMP_Anim && CMP_Skin && main;
    if (!ready_)
        platform::LogWarning(
            "BALL: '" + ball.Path() +
            "' lacks its Rigidbody, BoxCollider, SpriteRenderer, Animator, SkinController or main; "
            "the ball does nothing");
}

void Player::OnStart() {
    if (!ready_) return;
    const platform::Camera* camera = platform::Camera::Main(GetScene());
    cc = camera ? camera->GetObject().GetComponent<CameraController>() : nullptr;
    if (!cc)
        platform::LogWarning(
            "BALL: '" + GetObject().Path() +
            "' finds no CameraController on the main camera; a fast fall gives no invincibility");
    CMP_Skin->SwitchSprite(SkinController::SkinState::Normal);
    MakeOwnCopies();
}

// The refs are overwritten by their copies, so this must run once: a second call would copy the
// copies. The splash is placed in the scene and not under the ball, which is why Bounce has to
// move it each time.
void Player::MakeOwnCopies() {
    if (pop) pop = &pop->CreateCopy(&GetObject());
    if (death) death = &death->CreateCopy(&GetObject());
    if (!brickSplashPs) return;
    platform::Object& splash = GetScene().Instantiate(*brickSplashPs, GetObject().Position());
    if (auto* effect = splash.GetComponent<platform::ParticleSystem>()) effect->Pause();
    // Out of the way until the first bounce puts it under the ball.
    splash.SetPosition({0, -CMP_Spr->Bounds().Size().y * 0.5f, 0});
    brickSplashPs = &splash;
}

void Player::RegisterDumpSection() {
    GetScene().AddDumpSection("ball", *this, [this] {
        const platform::Vec3 p = GetObject().Position();
        const platform::Vec2 v = CMP_Rb->Velocity();
        return nlohmann::json{{"state", CMP_Anim->CurrentStateName()},
                              {"inTransition", CMP_Anim->IsInTransition()},
                              {"position", {p.x, p.y}},
                              {"velocity", {v.x, v.y}}};
    });
}

void Player::OnAction(std::string_view name) {
    if (name == "PowerUpFireEnd") PowerUpFireEnd();
}

bool Player::IsIn(std::string_view animationState) const {
    return CMP_Anim && CMP_Anim->IsInState(animationState);
}

void Player::OnUpdate() {
    // Death and Win are left out because the clamp zeroes sideways velocity at the edge, which
    // would stop the sideways throw that Die gives the ball.
    if (ready_ && !IsIn(ball_states::kDeath) && !IsIn(ball_states::kWin)) ClampToScreen();
}

// Keeps the sprite's edges, not its centre, inside the view. With the camera at x = 0,
// orthographicSize 5 and aspect 0.5, the half view is 2.5; a ball 0.5 wide is held within -2.25 to
// 2.25. Touching an edge also sets z to 0 and drops the sideways velocity, while the fall speed is
// kept.
void Player::ClampToScreen() {
    const platform::Camera* camera = platform::Camera::Main(GetScene());
    if (!camera) return;
    platform::Object& ball = GetObject();
    const platform::Vec3 p = ball.Position();
    const float halfWidth = CMP_Spr->Bounds().Size().x * 0.5f;
    const float cx = camera->GetObject().Position().x;
    const float hw = camera->orthographicSize * camera->Aspect();
    float x;
    if (p.x + halfWidth >= cx + hw) {
        x = cx + hw - halfWidth;
    } else if (p.x - halfWidth <= cx - hw) {
        x = cx - hw + halfWidth;
    } else {
        return;
    }
    ball.SetPosition({x, p.y, 0});
    CMP_Rb->SetVelocity({0, CMP_Rb->Velocity().y});
}

void Player::OnFixedUpdate() {
    if (!ready_) return;
    // The early returns live in PlayFixedStep so that the velocity below is still recorded when
    // the tutorial, death or a win skips the rules.
    PlayFixedStep();
    // Last: the velocity the physics step starts from.
    arrivalVelocity_ = CMP_Rb->Velocity();
}

void Player::PlayFixedStep() {
    if (TutorialShown() || IsIn(ball_states::kDeath) || IsIn(ball_states::kWin)) return;
    if (!IsIn(ball_states::kWaitingForLevelGeneration)) Steer();
    // The cap comes before the fast-fall test, so the test sees at most the capped speed: a
    // minVelocityEffectBegin at or above 50 would never be reached by falling at the default cap.
    CapFallSpeed();
    TestFastFall();
    CountSteps();
}

bool Player::TutorialShown() const {
    return main->menu && main->menu->IsTutorialShown();
}

void Player::Steer() {
    const platform::Camera* camera = platform::Camera::Main(GetScene());
    if (!camera) return;
    // The movement since the last frame, again in every fixed step until the next: one to one in world x.
    for (const platform::Touch& touch : platform::Input::Instance().Touches()) {
        // Both points go through the same camera, so its own position cancels out and only the
        // finger's movement remains. With several fingers down, the movements add up.
        const float from = camera->ScreenToWorld(touch.position - touch.deltaPosition).x;
        const float to = camera->ScreenToWorld(touch.position).x;
        // Called before this touch moves the ball, so it judges the position reached by earlier
        // steps.
        HideMenuOnSwipe();
        const platform::Vec2 p = CMP_Rb->Position();
        CMP_Rb->SetPosition({p.x + (to - from), p.y});
    }
    SteerByKeys(*camera);
}

void Player::SteerByKeys(const platform::Camera& camera) {
    const float axis = platform::Input::Instance().SteerAxis();
    if (axis == 0) return;
    // As a finger moving at that speed would: a frame's worth of movement, again in every fixed step.
    const float viewWidth = 2 * camera.orthographicSize * camera.Aspect();
    // At full tilt, speed 1, a view 5 units wide and a 0.02 s frame, each fixed step moves the
    // ball 0.1 units.
    const float frame = GetScene().Clock().FrameDeltaTime();
    HideMenuOnSwipe();
    const platform::Vec2 p = CMP_Rb->Position();
    CMP_Rb->SetPosition({p.x + axis * keySteerSpeed * viewWidth * frame, p.y});
}

void Player::HideMenuOnSwipe() {
    if (std::abs(GetObject().Position().x) <= kMenuSwipeDistance || !main->menu) return;
    platform::Object& menu = main->menu->GetObject();
    // An inactive menu ends the call here, so LevelStart is reported once per showing of the menu,
    // not on every steering step.
    if (!menu.ActiveSelf()) return;
    menu.SetActive(false);
    platform::Services::Analytics().LevelStart(main->CurrentLevel());
}

void Player::CapFallSpeed() {
    // Downward is negative, so "less than" means falling faster: -60 becomes -50. Sideways
    // velocity is lost only when the cap applies, and upward speed is not limited.
    if (CMP_Rb->Velocity().y < maxPlayerSpeed) CMP_Rb->SetVelocity({0, maxPlayerSpeed});
}

void Player::TestFastFall() {
    if (IsIn(ball_states::kInvincible) || !cc) return;
    if (std::abs(CMP_Rb->Velocity().y) > cc->minVelocityEffectBegin) StartInvincible();
}

// Scores level × run × new steps. The run counts from the last stop, the new steps from the
// deepest step already scored, so ground covered twice earns nothing. On level 1, an unbroken fall
// through steps 1, 2 and 3, one at a time, earns 1 + 2 + 3 = 6 points.
void Player::CountSteps() {
    const LevelTierDataSet& level = main->CurrentLevelData();
    // Saturating: a ball far outside the level must not overflow the step index.
    const std::int32_t c = platform::RoundToInt(std::floor(-GetObject().Position().y / level.levelStepSize));
    // Read before the update below: if the ball has just stopped on a new step, the run must still
    // count from the previous stop, or it would come out as 0 and score nothing.
    const std::int32_t prev = lastStopStep;
    // With lastYV at 0 this is true whenever the ball is at rest or rising, and the current step
    // becomes the start of the next run.
    if (CMP_Rb->Velocity().y - lastYV >= 0) lastStopStep = c;
    const std::int64_t newSteps = std::int64_t{c} - lastScoredStep;
    if (newSteps < 1) return;
    // On level 3 with the last stop at step 4 and step 6 scored, reaching step 8 gives run 4 and 2
    // new steps: 3 × 4 × 2 = 24 points.
    const std::int64_t run = std::max<std::int64_t>(std::int64_t{c} - prev, 0);
    // A saved level can be as large as the type allows; the score stops at the limit instead of wrapping.
    const std::int32_t points = platform::SaturatingMul(
        platform::SaturatingMul(main->CurrentLevel(), SaturateToInt32(run)), SaturateToInt32(newSteps));
    main->SetScore(platform::SaturatingAdd(main->Score(), points));
    ShowScorePopups(points, run);
    lastScoredStep = c;
}

void Player::ShowScorePopups(std::int32_t points, std::int64_t run) {
    if (platform::Label* score = MakePopup(main->PREFAB_SCORE_INCREASED_TEXT, main->canvas))
        score->text = "+" + std::to_string(points);
    for (const Praise& praise : kPraiseTable) {
        if (praise.run != run) continue;
        if (platform::Label* label =
                MakePopup(main->PREFAB_SCORE_INCREASED_CONSECUTIVELY_TEXT, main->canvas)) {
            label->text = praise.texts[static_cast<std::size_t>(
                platform::Random::Range(0, static_cast<int>(praise.texts.size())))];
            SetStyle(*label, praise.style);
        }
    }
    // The run spans the whole level without a stop. This popup comes on top of a praise row, so a
    // level of 8 steps can show both.
    if (run != main->CurrentLevelData().levelSteps) return;
    if (platform::Label* perfect = MakePopup(main->PREFAB_SCORE_INCREASED_CONSECUTIVELY_TEXT, main->canvas)) {
        perfect->text = "PERFECT";
        SetStyle(*perfect, PraiseStyle::BoldItalic);
        perfect->color = {1, 0, 0, 1};
    }
}

void Player::Bounce(float relativeY) {
    if (!ready_) return;
    platform::HapticsService& haptics = platform::Services::Haptics();
    // Pulse strength is the landing speed as a share of the fastest fall: 25 against -50 gives
    // 0.5, and anything beyond 50 is held at 1. A relativeY of 0 gives no pulse.
    if (haptics.IsSupported() && std::abs(relativeY) > kPulseThreshold)
        haptics.TransientPulse(platform::Clamp01(std::abs(relativeY / maxPlayerSpeed)), 1);
    if (brickSplashPs) {
        const float e = CMP_Box->Bounds().Size().y * 0.5f;
        // e is half the collider's height, so the splash sits a quarter of the height below the
        // centre, inside the ball's lower half.
        brickSplashPs->SetPosition(GetObject().Position() - platform::Vec3{0, 0.5f * e, 0});
        if (auto* effect = brickSplashPs->GetComponent<platform::ParticleSystem>()) effect->Play();
    }
    if (CMP_SPRITE_Anim) CMP_SPRITE_Anim->SetTrigger(ball_params::kSpriteBounce);
    CMP_Anim->SetTrigger(ball_params::kBounce);
    CMP_Skin->RotAnim();
    CMP_Rb->SetVelocity({0, bounceBackSpeed});
}
