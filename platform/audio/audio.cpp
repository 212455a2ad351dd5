/*
 * Gives each play a serial number and records which serial holds each mixer channel, so a voice
 * whose channel has gone to a newer sound can no longer stop or adjust it. Play counts before it
 * tries the mixer, so the tally is the same with or without a device. Voices that got no channel
 * are timed by the caller's clock instead.
 */
#include "platform/audio/audio.h"

#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/mixer.h"

namespace platform {
namespace {

struct Counts {
    int plays = 0;
    int silenced = 0;
};

struct State {
    std::vector<std::uint32_t> channelSerial;  // the voice each mixer channel plays
    std::uint32_t nextSerial = 0;
    std::map<std::string, Counts, std::less<>> counts;
};

State& S() {
    static State state;
    return state;
}

// If voice 5 played on channel 2 and voice 9 is then placed there, the slot holds 9 and voice 5 no
// longer matches. A silent voice fails on its channel of -1, and after Close the emptied table
// rejects every old voice.
bool OwnsChannel(const Voice& voice) {
    const auto& serials = S().channelSerial;
    return voice.channel >= 0 && static_cast<std::size_t>(voice.channel) < serials.size() &&
           serials[static_cast<std::size_t>(voice.channel)] == voice.serial;
}

}  // namespace

void Audio::Open(bool headless) {
    if (headless || mixer::IsOpen() || !mixer::Open()) return;
    S().channelSerial.assign(static_cast<std::size_t>(mixer::Channels()), 0);
    mixer::SetPaused(AudioListener::IsQuiet());
}

void Audio::Close() {
    mixer::Close();
    S().channelSerial.clear();
}

bool Audio::IsOpen() {
    return mixer::IsOpen();
}

Voice Audio::Play(const AudioClip& clip, float volume, bool loop, double now) {
    State& s = S();
    Counts& counts = s.counts[clip.Name()];
    ++counts.plays;
    Voice voice;
    voice.serial = ++s.nextSerial;
    // Reached only when the 32-bit counter wraps: after 4294967295 comes 0, so the voice takes 1
    // instead.
    if (voice.serial == 0) voice.serial = ++s.nextSerial;  // 0 means "nothing played"
    voice.loop = loop;
    voice.endTime = now + clip.Length();
    if (AudioListener::IsPaused()) {
        ++counts.silenced;
        return voice;
    }
    const int channel = mixer::Play(clip, volume, loop);
    if (channel >= 0) {
        voice.channel = channel;
        s.channelSerial[static_cast<std::size_t>(channel)] = voice.serial;
    }
    return voice;
}

void Audio::Stop(Voice& voice) {
    if (OwnsChannel(voice)) mixer::Halt(voice.channel);
    voice = {};
}

bool Audio::IsPlaying(const Voice& voice, double now) {
    if (voice.serial == 0) return false;
    // A voice that got a channel ends with it, whatever its endTime says. A silent 2 s clip
    // started at 10 s counts as playing until 12 s.
    if (voice.channel >= 0) return OwnsChannel(voice) && mixer::IsPlaying(voice.channel);
    return voice.loop || now < voice.endTime;
}

void Audio::SetVolume(const Voice& voice, float volume) {
    if (OwnsChannel(voice)) mixer::SetVolume(voice.channel, volume);
}

int Audio::PlayCount(std::string_view clipName) {
    auto it = S().counts.find(clipName);
    return it == S().counts.end() ? 0 : it->second.plays;
}

int Audio::SilencedCount(std::string_view clipName) {
    auto it = S().counts.find(clipName);
    return it == S().counts.end() ? 0 : it->second.silenced;
}

void Audio::ResetCounts() {
    S().counts.clear();
}

int Audio::AudibleCount() {
    return mixer::AudibleCount();
}

}  // namespace platform
