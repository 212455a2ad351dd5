/*
 * Checks when an audio source plays, stays silent or stops, as scenes, pauses and copies come and
 * go. Each test starts with a fresh set of play counts and a scene holding one source, the horn.
 * Counts of plays are checked in both modes, while the number of sounding voices is checked only
 * when a device is open. Pause and counts are global rather than part of a scene, so set-up and
 * tear-down must put them back between tests.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "support/scene_fixture.h"

namespace {

using platform::Audio;
using platform::AudioListener;
using platform::AudioSource;
using platform::Object;

constexpr int kRate = 22050;

// Registers a sine tone of the given length. The sample count is rounded down, so 0.25 s gives
// 5512 samples, not 5512.5. A step of 0.1 radians per sample at 22050 samples a second is a tone
// of about 351 Hz.
void RegisterTone(const std::string& name, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * std::sin(0.1f * static_cast<float>(i));
    platform::AudioClip::Register(name, samples, kRate);
}

// Every case runs twice: headless (counted, not heard) and on a device (SDL's dummy driver, which plays in
// real time without a sound card).
class AudioSourceTest : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() {
        // This has to be set before the first Audio::Open, and the last argument replaces a driver
        // already named in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // never sound through the developer's speakers
        RegisterTone("test.long", 5);
        RegisterTone("test.short", 0.25f);
    }
    void SetUp() override {
        // Clears what earlier tests played, since the tests below expect exact totals.
        Audio::ResetCounts();
        Audio::Open(/*headless=*/!GetParam());
        // Skipping here also skips the test body, so horn stays null without being used. TearDown
        // still runs.
        if (GetParam() && !Audio::IsOpen()) GTEST_SKIP() << "no audio device, not even the dummy one";
        f.Build([this](platform::Scene& s) {
            Object& o = s.CreateObject("Horn");
            horn = &o.AddComponent<AudioSource>("test.long");
        });
    }
    void TearDown() override {
        f.scene.Unload();
        // A pause left on would silence the sounds of the tests that follow, as it is not tied to
        // the scene.
        AudioListener::SetPause(false);
        Audio::Close();
    }
    // Sounds the mixer makes; headless there is nothing to hear, so the check passes trivially.
    void ExpectAudible(int n) {
        if (Audio::IsOpen()) {
            EXPECT_EQ(Audio::AudibleCount(), n);
        }
    }

    testing_support::SceneFixture f;
    AudioSource* horn = nullptr;
};

TEST_P(AudioSourceTest, PlayIsCountedAndLastsTheClip) {
    AudioSource& blip = horn->GetObject().AddComponent<AudioSource>("test.short");
    blip.Play();
    EXPECT_TRUE(blip.IsPlaying());
    EXPECT_EQ(Audio::PlayCount("test.short"), 1);
    ExpectAudible(1);
    blip.Stop();
    EXPECT_FALSE(blip.IsPlaying());
    ExpectAudible(0);
    // Only without a device does a sound's end follow game time. The dummy driver plays in real
    // time, and these frames may pass much faster than the clip.
    if (!Audio::IsOpen()) {
        blip.Play();
        f.Frames(16);  // 0.27 s of game time
        EXPECT_FALSE(blip.IsPlaying()) << "a silent sound ends after its clip's length";
    }
}

TEST_P(AudioSourceTest, SoundsStartedDuringThePauseStaySilentAndThoseBeforeItResume) {
    horn->Play();
    AudioListener::SetPause(true);
    ExpectAudible(0);
    AudioSource& late = horn->GetObject().AddComponent<AudioSource>("test.short");
    late.Play();
    EXPECT_EQ(Audio::PlayCount("test.short"), 1);
    // A sound started in the pause is counted twice over, as played and as silenced. The horn
    // began earlier, so it is held and not counted as silenced.
    EXPECT_EQ(Audio::SilencedCount("test.short"), 1);
    EXPECT_EQ(Audio::SilencedCount("test.long"), 0);
    ExpectAudible(0);

    AudioListener::SetPause(false);
    ExpectAudible(1);  // only the horn, held through the pause
    EXPECT_TRUE(horn->IsPlaying());
}

TEST_P(AudioSourceTest, ThePauseOutlivesTheScene) {
    AudioListener::SetPause(true);
    testing_support::SceneFixture next("Next");
    AudioSource* source = nullptr;
    // The new scene is built after the pause began and never sets it, so the silence can come only
    // from the global state.
    next.Build(
        [&](platform::Scene& s) { source = &s.CreateObject("Pop").AddComponent<AudioSource>("test.short"); });
    source->Play();
    EXPECT_TRUE(AudioListener::IsPaused());
    EXPECT_EQ(Audio::SilencedCount("test.short"), 1);
    ExpectAudible(0);
}

TEST_P(AudioSourceTest, AFreeStandingCopyPlaysOnAfterItsOriginalIsDestroyed) {
    Object& brick = f.scene.CreateObject("Brick");
    AudioSource& crumble = f.scene.CreateObject("Crumble", &brick).AddComponent<AudioSource>("test.long");
    // Called without a parent, CreateCopy puts the copy on an object of its own at the top of the
    // scene, out of reach of the brick's destruction.
    AudioSource& copy = crumble.CreateCopy();
    EXPECT_EQ(copy.GetObject().Parent(), nullptr);
    EXPECT_EQ(copy.Clip(), "test.long");

    // As a brick does: play the free-standing copy, then go.
    crumble.Play();
    copy.Play();
    ExpectAudible(2);
    f.scene.Destroy(brick);
    f.Frame();
    EXPECT_TRUE(copy.IsPlaying());
    ExpectAudible(1);  // the original's sound ended with its object

    copy.Play();
    EXPECT_TRUE(copy.IsPlaying());
    // Three plays: one of the original and two of the copy.
    EXPECT_EQ(Audio::PlayCount("test.long"), 3);
    ExpectAudible(1);  // a replay restarts the copy's one sound
}

TEST_P(AudioSourceTest, ACopyUnderAParentFollowsIt) {
    Object& ball = f.scene.CreateObject("Ball");
    AudioSource& pop = horn->CreateCopy(&ball);
    EXPECT_EQ(pop.GetObject().Parent(), &ball);
    EXPECT_NE(&pop, horn);
    pop.Play();
    f.scene.Destroy(ball);
    // The result of Destroy is checked after a whole frame. The clip lasts 5 s, so silence here
    // means that the sound was stopped, not that it ran out.
    f.Frame();
    EXPECT_EQ(Audio::PlayCount("test.long"), 1);
    ExpectAudible(0);
}

TEST_P(AudioSourceTest, MisusedSourcesWarnAndPlayNothing) {
    std::vector<std::string> warnings;
    const int sink = platform::AddLogSink([&](platform::LogLevel level, const std::string& line) {
        if (level == platform::LogLevel::Warning) warnings.push_back(line);
    });
    Object& prefab = f.scene.CreateTemplate("SoundPrefab");
    // Three misuses follow, each worth one warning: playing on a template, playing an unknown clip
    // and playing on an inactive object. Their order matters, because the check below picks the
    // second warning by index.
    prefab.AddComponent<AudioSource>("test.short").Play();
    horn->SetClip("test.missing");
    horn->Play();
    horn->GetObject().SetActive(false);
    horn->SetClip("test.short");
    horn->Play();
    // The sink refers to the local list, so it is removed before the first ASSERT, which could
    // leave the function early.
    platform::RemoveLogSink(sink);

    EXPECT_EQ(Audio::PlayCount("test.short"), 0);
    EXPECT_EQ(Audio::PlayCount("test.missing"), 0);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[1].find("'Horn': no clip named \"test.missing\""), std::string::npos) << warnings[1];
}

TEST_P(AudioSourceTest, PlayOnAwakePlaysWhenACopyEntersPlayAndDisablingStops) {
    Object& prefab = f.scene.CreateTemplate("Fanfare");
    AudioSource& source = prefab.AddComponent<AudioSource>("test.long");
    source.SetPlayOnAwake(true);
    EXPECT_EQ(Audio::PlayCount("test.long"), 0) << "templates stay silent";
    Object& copy = f.scene.Instantiate(prefab, platform::Vec3{});
    // No frame has run, so the sound starts within Instantiate itself.
    EXPECT_EQ(Audio::PlayCount("test.long"), 1);
    ExpectAudible(1);
    copy.SetActive(false);
    EXPECT_FALSE(copy.GetComponent<AudioSource>()->IsPlaying());
    ExpectAudible(0);
}

// The parameter is true for the device run, and the names make a failing mode readable in the
// test's title.
INSTANTIATE_TEST_SUITE_P(Output, AudioSourceTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Device" : "Headless"; });

}  // namespace
