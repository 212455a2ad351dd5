/*
 * Holds the star balance and drives the label that shows it. AddStars changes the balance at once
 * and arms a count; the animator's action then sets it running, and OnUpdate moves the label each
 * frame until the time is up. Two flags keep the armed and running stages apart, and both are
 * cleared at the end.
 */
#include "game/frontend/stars.h"

#include <cmath>
#include <string>

#include "game/common/saved_int.h"
#include "game/common/saved_keys.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/storage/preferences.h"

namespace {

// In double precision, so large balances count exactly; the value lies between from and to, so it fits.
std::int32_t CountedValue(std::int32_t from, std::int32_t to, float fraction) {
    // From 120 to 20, a fraction of 0.25 gives 120 - 25 = 95.
    const double t = platform::Clamp01(fraction);
    return static_cast<std::int32_t>(std::floor(from + (static_cast<double>(to) - from) * t));
}

}  // namespace

void Stars::OnCreate() {
    CMP_Anim = GetObject().GetComponent<platform::Animator>();
    if (!CMP_Anim)
        platform::LogWarning("STARS: '" + GetObject().Path() + "' has no animator; the counter won't count");
    if (!numStarsText) platform::LogWarning("STARS: '" + GetObject().Path() + "' has no counter label");
}

void Stars::OnStart() {
    SetNumStars(ReadSavedInt(saved_keys::kNumStars, 0));
    // AddStars puts this number back on the label, so it must start as the loaded balance, not 0.
    numStarsToDisplay = NumStars();
}

void Stars::OnUpdate() {
    if (!isAnimatingNumStars) return;
    if (numStarsAnimationTimer <= numStarsAnimationDuration) {
        numStarsToDisplay =
            CountedValue(previousStarCount, _numStars, numStarsAnimationTimer / numStarsAnimationDuration);
        Show(numStarsToDisplay);
        numStarsAnimationTimer += DeltaTime();
        return;
    }
    // Frames rarely land on the exact end: with steps of 0.3 over 1 second, the last counted value
    // is at 0.9, so the final balance is shown here.
    isAnimatingNumStars = false;
    isAnimatingNumStarsQueued = false;
    Show(_numStars);
}

void Stars::OnAction(std::string_view name) {
    if (name == "StartAnimationTimer") StartAnimationTimer();
}

void Stars::SetNumStars(std::int32_t value) {
    platform::Preferences::Instance().SetInt(saved_keys::kNumStars, value);
    _numStars = value;
    Show(value);
}

void Stars::AddStars(std::int32_t numStars, float animationDuration) {
    const std::int32_t old = NumStars();
    SetNumStars(platform::SaturatingAdd(old, numStars));
    // SetNumStars has just shown the new total; this restores the old number until the count
    // starts.
    Show(numStarsToDisplay);
    // The armed count keeps its starting balance, and OnUpdate reads the live total as its end.
    if (isAnimatingNumStarsQueued) return;
    previousStarCount = old;
    Trigger("AddStars");
    numStarsAnimationTimer = 0;
    numStarsAnimationDuration = animationDuration;
    isAnimatingNumStarsQueued = true;
}

void Stars::ShowStarCounter() {
    Trigger("ShowStarCounter");
}

void Stars::BounceStarCounter() {
    Trigger("BounceStarCounter");
}

void Stars::StartAnimationTimer() {
    isAnimatingNumStars = true;
}

void Stars::Show(std::int32_t value) {
    if (numStarsText) numStarsText->text = std::to_string(value);
}

void Stars::Trigger(std::string_view name) {
    if (CMP_Anim) CMP_Anim->SetTrigger(name);
}
