/*
 * Keeps each choice in the preferences as 1 or 0 and caches nothing, so a getter always reads the
 * store. Reduced motion is also pushed to the particle system, both when it changes and through
 * Apply.
 */
#include "game/frontend/comfort_settings.h"

#include "platform/render/particle_system.h"
#include "platform/storage/preferences.h"

namespace {

bool SavedSwitch(const char* key, bool fallback) {
    auto& prefs = platform::Preferences::Instance();
    if (prefs.HasKey(key)) return prefs.GetInt(key) > 0;
    // A getter can therefore write: the first read of an absent key stores its default, and later
    // reads find the key and ignore fallback.
    prefs.SetInt(key, fallback ? 1 : 0);
    return fallback;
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
    // With nothing saved yet, ReducedMotion stores 0 and gentle effects are turned off.
    platform::ParticleSystem::SetGentle(ReducedMotion());
}
