/*
 * Registers the game's sounds and checks that each can be found by name, has the expected sample
 * rate and a length between 0.03 and 2 seconds, is loud enough and ends close to silence.
 */
#include "content/sound/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/audio/audio_clip.h"

namespace {

using namespace content::sound;

TEST(SoundsTest, EverySoundIsRegisteredAudibleAndEndsInSilence) {
    RegisterSounds();
    for (const char* name : {kPop, kCrumple, kCreak, kExplosion, kFuse, kCannon, kConfetti, kPartyHorn,
                             kDeath, kPickup, kClick, kRevive, kPurchase, kWear}) {
        SCOPED_TRACE(name);
        const auto clip = platform::AudioClip::Find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->SampleRate(), 44100);
        EXPECT_GT(clip->Length(), 0.03);
        EXPECT_LT(clip->Length(), 2.0);
        const auto& s = clip->Samples();
        // The peak is the sample furthest from zero, negative ones included. It must exceed 8191,
        // and the last sample must stay below 327.
        const int peak = std::abs(
            *std::max_element(s.begin(), s.end(), [](int a, int b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, 32767 / 4) << "too quiet";
        EXPECT_LT(std::abs(s.back()), 32767 / 100) << "ends with a click";
    }
}

}  // namespace
