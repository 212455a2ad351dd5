#include "game/ball/revival_grace.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"

void RevivalGrace::OnCreate() {
    if (platform::Object* sprite = GetObject().Child("PlayerSprite")) {
        drawn_ = sprite->GetComponent<platform::SpriteRenderer>();
        trail_ = sprite->GetComponent<platform::TrailRenderer>();
    }
}

void RevivalGrace::Begin() {
    // The ball has jumped back to its landing: no trail across the jump.
    if (trail_) trail_->Clear();
    if (burst) GetScene().Instantiate(*burst, GetObject().Position());
    holds_ = true;
    touched_ = false;
    left_ = seconds;
    blinkClock_ = 0;
}

void RevivalGrace::OnFixedUpdate() {
    // Contacts come after the physics step: touched_ tells of the step before this one.
    if (!holds_) return;
    left_ -= DeltaTime();
    if (left_ <= 0 && !touched_) End();
    touched_ = false;
}

void RevivalGrace::OnUpdate() {
    if (!holds_ || !drawn_) return;
    blinkClock_ += DeltaTime();
    const bool dim = std::fmod(blinkClock_, blinkSeconds) < blinkSeconds * 0.5f;
    drawn_->color.a = dim ? dimAlpha : 1;
}

void RevivalGrace::End() {
    holds_ = false;
    if (drawn_) drawn_->color.a = 1;
}
