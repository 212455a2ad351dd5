/*
 * Drives SDL_mixer: Open starts the audio subsystem and the device, Play converts a clip once,
 * caches the chunk and starts it on a channel, and Close undoes all of it. A single static State
 * holds the open flag and the chunk cache. The public calls that touch channels do nothing while
 * the device is closed, so callers need not check first.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <map>

#include "platform/core/log.h"

namespace platform::mixer {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 32;
constexpr int kChunkSize = 1024;  // samples per mixing buffer: about 23 ms of latency

struct State {
    bool open = false;
    std::map<std::uint64_t, Mix_Chunk*> chunks;  // by clip serial
};

State& S() {
    static State state;
    return state;
}

// A chunk in the device's format that Mix_FreeChunk releases with its buffer.
Mix_Chunk* MakeChunk(const AudioClip& clip) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Queried rather than assumed, since the device may run with other settings than Open asked
    // for.
    Mix_QuerySpec(&frequency, &format, &channels);
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.SampleRate(), format,
                                         static_cast<Uint8>(channels), frequency);
    if (needed < 0) {
        LogWarning("AUDIO: clip \"" + clip.Name() + "\": cannot convert (" + SDL_GetError() + ")");
        return nullptr;
    }
    const int bytes = static_cast<int>(clip.Samples().size() * sizeof(std::int16_t));
    cvt.len = bytes;
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len times
    // len_mult, not just for the source bytes.
    cvt.buf = static_cast<Uint8*>(
        SDL_malloc(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult)));
    if (!cvt.buf) return nullptr;
    std::memcpy(cvt.buf, clip.Samples().data(), static_cast<std::size_t>(bytes));
    if (needed > 0 && SDL_ConvertAudio(&cvt) < 0) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    // Makes the chunk the owner of abuf. Mix_FreeChunk releases it with SDL's allocator, so the
    // buffer has to come from SDL_malloc.
    chunk->allocated = 1;
    chunk->abuf = cvt.buf;
    chunk->alen = static_cast<Uint32>(needed > 0 ? cvt.len_cvt : bytes);
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

// The serial as key means a clip registered again under the same name is converted afresh. A
// failed conversion is not cached, so the next play tries again.
Mix_Chunk* ChunkFor(const AudioClip& clip) {
    auto& chunks = S().chunks;
    auto it = chunks.find(clip.Serial());
    if (it != chunks.end()) return it->second;
    Mix_Chunk* chunk = MakeChunk(clip);
    if (chunk) chunks.emplace(clip.Serial(), chunk);
    return chunk;
}

// With all 32 channels busy, a 33rd sound halts the one started longest ago and takes its channel.
int FreeChannel() {
    for (int i = 0; i < kChannels; ++i)
        if (!Mix_Playing(i)) return i;
    const int oldest = Mix_GroupOldest(-1);
    if (oldest >= 0) Mix_HaltChannel(oldest);
    return oldest;
}

// With MIX_MAX_VOLUME at 128, 0.5 gives 64. The lower clamp matters because Mix_Volume takes a
// negative value as a query and would leave the old volume in place.
int MixerVolume(float volume) {
    const float v = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

}  // namespace

bool Open() {
    if (S().open) return true;
    // The driver's own complaints about a missing device are for the log, not the player's terminal.
    std::string error;
    RunWithStderrToLog([&] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("no audio device (") + SDL_GetError() + ")";
        } else if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
            error = std::string("cannot open the audio device (") + Mix_GetError() + ")";
            // The subsystem did start, and Close will not shut it down because open stays false,
            // so it is released here.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    });
    if (!error.empty()) {
        LogDetail("AUDIO: " + error);
        LogWarning("AUDIO: no sound device; the game plays silent");
        return false;
    }
    Mix_AllocateChannels(kChannels);
    S().open = true;
    return true;
}

void Close() {
    State& s = S();
    if (!s.open) return;
    // Order matters: channels stop before the chunks they read are freed, and the chunks go before
    // the device closes.
    Mix_HaltChannel(-1);
    for (auto& [serial, chunk] : s.chunks) Mix_FreeChunk(chunk);
    s.chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
}

bool IsOpen() {
    return S().open;
}

int Channels() {
    return kChannels;
}

int Play(const AudioClip& clip, float volume, bool loop) {
    if (!S().open || clip.Samples().empty()) return -1;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    const int channel = FreeChannel();
    if (channel < 0) return -1;
    // A channel keeps the volume of its previous sound, so it is set before the new one starts.
    Mix_Volume(channel, MixerVolume(volume));
    // The last argument counts extra repeats: -1 loops without end, 0 plays once.
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void Halt(int channel) {
    if (S().open) Mix_HaltChannel(channel);
}

bool IsPlaying(int channel) {
    return S().open && Mix_Playing(channel) != 0;
}

void SetVolume(int channel, float volume) {
    if (S().open) Mix_Volume(channel, MixerVolume(volume));
}

void SetPaused(bool paused) {
    if (!S().open) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

int AudibleCount() {
    if (!S().open) return 0;
    int n = 0;
    for (int i = 0; i < kChannels; ++i)
        if (Mix_Playing(i) && !Mix_Paused(i)) ++n;
    return n;
}

}  // namespace platform::mixer
