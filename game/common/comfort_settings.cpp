/*
 * Keeps three on/off choices as saved integers, read from the store at each call. Reduced motion
 * is also pushed to the particle system, both when it changes and through Apply, which brings the
 * saved choice into force.
 */
#include "game/common/comfort_settings.h"

#include "game/common/saved_int.h"
#include "platform/render/particle_system.h"
#include "platform/storage/preferences.h"

namespace {

// Zero and negative numbers count as off. An absent key yields the fallback, which ReadSavedInt
// also writes to the store.
bool SavedSwitch(const char* key, bool fallback) {
    return ReadSavedInt(key, fallback ? 1 : 0) > 0;
}

void SaveSwitch(const char* key, bool on) {
    platform::Preferences::Instance().SetInt(key, on ? 1 : 0);
}

}  // namespace

bool ComfortSettings::VibrationEnabled() {
    return SavedSwitch(comfort_keys::kVibrationEnabled, true);
}

bool ComfortSettings::ReducedMotion() {
    return SavedSwitch(comfort_keys::kReducedMotion, false);
}

bool ComfortSettings::LargeText() {
    return SavedSwitch(comfort_keys::kLargeText, false);
}

void ComfortSettings::SetVibrationEnabled(bool enabled) {
    SaveSwitch(comfort_keys::kVibrationEnabled, enabled);
}

void ComfortSettings::SetReducedMotion(bool reduced) {
    SaveSwitch(comfort_keys::kReducedMotion, reduced);
    platform::ParticleSystem::SetGentle(reduced);
}

void ComfortSettings::SetLargeText(bool large) {
    SaveSwitch(comfort_keys::kLargeText, large);
}

void ComfortSettings::Apply() {
    platform::ParticleSystem::SetGentle(ReducedMotion());
}
