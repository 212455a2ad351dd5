#include "content/sound/sounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/sound/synth.h"
#include "platform/audio/audio_clip.h"

namespace content::sound {
namespace {

using namespace synth;
using Samples = std::vector<float>;

// A soft "bloop": a sine dropping fast in pitch, with a tick of noise on the attack.
Samples Pop() {
    Samples s = Buffer(0.25f);
    Oscillator body;
    Noise noise(11);
    HighPass tick;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = TimeOf(i);
        const float hz = Glide(t, 700, 170, 0.02f);
        s[i] = body.Sine(hz) * AttackDecay(t, 0.002f, 0.05f) +
               0.25f * tick.Process(noise.Next(), 2000) * Decay(t, 0.003f);
    }
    Finish(s, 0.7f);
    return s;
}

// Crackles: short grains of noise, dense at first and thinning out, over a dull thud.
Samples Crumple() {
    Samples grains = Buffer(0.45f);
    Noise noise(23);
    for (float at = 0; at < 0.38f;) {
        const float length = noise.Uniform(0.002f, 0.009f);
        const float loud = noise.Uniform(0.3f, 1.0f) * Decay(at, 0.14f);
        const std::size_t first = static_cast<std::size_t>(at * kSampleRate);
        const std::size_t count = static_cast<std::size_t>(length * kSampleRate);
        for (std::size_t k = 0; k < count && first + k < grains.size(); ++k) {
            const float w = std::sin(3.14159f * static_cast<float>(k) / static_cast<float>(count));
            grains[first + k] += loud * w * noise.Next();
        }
        at += noise.Uniform(0.002f, 0.006f) + at * 0.08f;  // grains spread out as the brick settles
    }
    Samples s = Buffer(0.45f);
    BandPass crackle;
    HighPass clean;
    Oscillator thud;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = TimeOf(i);
        s[i] = clean.Process(crackle.Process(grains[i], 1700, 0.9f), 250) +
               0.5f * thud.Sine(Glide(t, 140, 70, 0.05f)) * AttackDecay(t, 0.003f, 0.06f);
    }
    Finish(s, 0.8f);
    return s;
}

// Stick-slip: a jittery train of impulses, faster in the middle, ringing through wooden resonances.
Samples Creak() {
    Samples s = Buffer(0.75f);
    Noise noise(37);
    BandPass low, mid, high;
    float untilNext = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = TimeOf(i);
        float impulse = 0;
        untilNext -= kDt;
        if (untilNext <= 0) {
            const float rate = 38 + 40 * std::sin(3.14159f * t / 0.75f);
            untilNext = noise.Uniform(0.8f, 1.25f) / rate;
            impulse = noise.Uniform(0.5f, 1.0f);
        }
        const float body = low.Process(impulse, 520, 9) + 0.7f * mid.Process(impulse, 1250, 11) +
                           0.35f * high.Process(impulse, 2600, 12);
        s[i] = body * Gate(t, 0, 0.74f, 0.06f) * (0.8f + 0.2f * std::sin(23 * t));
    }
    Finish(s, 0.75f);
    return s;
}

// A deep boom: noise through a closing low-pass over a falling sine, crackling at first, softly driven.
Samples Explosion() {
    Samples s = Buffer(1.6f);
    Noise noise(41);
    LowPass rumble, rumble2;
    HighPass crackle;
    Oscillator boom;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = TimeOf(i);
        const float cutoff = Glide(t, 5000, 160, 0.12f);
        const float body =
            rumble2.Process(rumble.Process(noise.Next(), cutoff), cutoff) * AttackDecay(t, 0.004f, 0.34f) * 3;
        const float sub = boom.Sine(Glide(t, 90, 32, 0.25f)) * AttackDecay(t, 0.006f, 0.32f);
        const float n = noise.Next();
        const float sparks = (std::abs(n) > 0.97f ? n : 0) * Decay(t, 0.18f);
        s[i] = std::tanh(1.6f * (body + 0.9f * sub + 0.6f * crackle.Process(sparks, 3000)));
    }
    Finish(s, 0.9f);
    return s;
}

// A burning fuse: a bright hiss that crackles, under ticks that come ever faster until the bang.
Samples Fuse() {
    Samples s = Buffer(1.0f);
    Noise noise(47);
    BandPass hiss, tick;
    HighPass air;
    float nextTick = 0;
    float gap = 0.2f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = TimeOf(i);
        float impulse = 0;
        if (t >= nextTick) {
            impulse = 1;
            nextTick = t + gap;
            gap = std::max(0.04f, gap * 0.8f);
        }
        const float n = noise.Next();
        const float crackle = std::abs(n) > 0.985f ? n * 3 : 0;
        const float fizz = air.Process(hiss.Process(n, 5200, 0.7f) + crackle, 1500) * (0.35f + 0.4f * t);
        s[i] = fizz + 1.6f * tick.Process(impulse, 1800, 14);
    }
    Finish(s, 0.55f);
    return s;
}

// A short, hard shot: a crack of bright noise, then a quick low thump.
Samples Cannon() {
    Samples s = Buffer(0.8f);
    Noise noise(53);
    HighPass crack;
    LowPass blast;
    Oscillator thump;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = TimeOf(i);
        const float n = noise.Next();
        const float front = crack.Process(n, 2500) * Decay(t, 0.006f);
        const float body = blast.Process(n, Glide(t, 2500, 250, 0.06f)) * AttackDecay(t, 0.002f, 0.11f) * 2;
        const float low = thump.Sine(Glide(t, 160, 45, 0.05f)) * AttackDecay(t, 0.003f, 0.16f);
        s[i] = std::tanh(1.8f * (front + body + low));
    }
    Finish(s, 0.85f);
    return s;
}

// A party popper: a sharp pock, then the rustle of paper falling.
Samples Confetti() {
    Samples s = Buffer(0.6f);
    Noise noise(61);
    BandPass pock;
    HighPass paper;
    LowPass flutter;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = TimeOf(i);
        const float n = noise.Next();
        const float crack = pock.Process(n, 2200, 2.5f) * Decay(t, 0.012f) * 3;
        // The rustle comes in uneven puffs: noise whose loudness is itself slow noise.
        const float puffs = std::abs(flutter.Process(noise.Next(), 40)) * 6;
        const float rustle = paper.Process(n, 3500) * puffs * AttackDecay(t, 0.03f, 0.18f);
        s[i] = crack + 0.5f * rustle;
    }
    Finish(s, 0.75f);
    return s;
}

// A brassy party horn: a short toot, then a long blast that bends up, with vibrato and a kazoo buzz.
Samples PartyHorn() {
    Samples s = Buffer(1.1f);
    Oscillator a, b;
    BandPass kazoo;
    LowPass soften;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = TimeOf(i);
        const bool toot = t < 0.2f;
        const float start = toot ? 0.0f : 0.24f;
        const float base = toot ? 349.2f : Glide(t - start, 392, 523.3f, 0.09f);
        const float hz = base * (1 + 0.012f * std::sin(2 * 3.14159f * 5.5f * t) * std::min(1.0f, t * 2));
        const float tone = a.Saw(hz) + 0.8f * b.Saw(hz * 1.006f);
        const float level =
            toot ? Gate(t, 0.0f, 0.19f, 0.02f) : Gate(t, start, 1.08f, 0.03f) * (1 - 0.25f * (t - start));
        const float buzz = soften.Process(tone, 2800) + 0.6f * kazoo.Process(tone, 1150, 3);
        s[i] = std::tanh(1.2f * buzz) * level;
    }
    Finish(s, 0.7f);
    return s;
}

// A sad descending "wah": a wobbling square falling two octaves while its tone darkens.
Samples Death() {
    Samples s = Buffer(0.95f);
    Oscillator wave;
    LowPass tone;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = TimeOf(i);
        const float hz = 520 * std::pow(0.25f, t / 0.85f) * (1 + 0.03f * std::sin(2 * 3.14159f * 7 * t));
        const float v = tone.Process(wave.Square(hz), Glide(t, 3200, 500, 0.35f));
        s[i] = v * Gate(t, 0, 0.93f, 0.01f) * (1 - 0.6f * t);
    }
    Finish(s, 0.6f);
    return s;
}

// One struck note of a small bell into s from start seconds on: the note and two inharmonic partials.
void Bell(Samples& s, float start, float hz, float ring = 0.16f) {
    Oscillator p1, p2, p3;
    for (std::size_t i = static_cast<std::size_t>(start * kSampleRate); i < s.size(); ++i) {
        const float t = TimeOf(i) - start;
        s[i] += p1.Sine(hz) * AttackDecay(t, 0.002f, ring) + 0.3f * p2.Sine(hz * 2.76f) * Decay(t, 0.08f) +
                0.12f * p3.Sine(hz * 5.4f) * Decay(t, 0.04f);
    }
}

// A bell chime of two rising notes.
Samples Pickup() {
    Samples s = Buffer(0.8f);
    Bell(s, 0.0f, 1318.5f);    // E6
    Bell(s, 0.075f, 1975.5f);  // B6
    Finish(s, 0.6f);
    return s;
}

// "You are back": a major arpeggio climbing an octave and a half over a swell that rises with it.
Samples Revive() {
    Samples s = Buffer(1.1f);
    const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f, 1318.5f};  // C5 E5 G5 C6 E6
    for (std::size_t k = 0; k < std::size(notes); ++k)
        Bell(s, 0.07f * static_cast<float>(k), notes[k], 0.25f);
    Oscillator swell;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = TimeOf(i);
        s[i] += 0.35f * swell.Sine(Glide(t, 262, 523, 0.3f)) * Gate(t, 0, 0.5f, 0.2f);
    }
    Finish(s, 0.7f);
    return s;
}

// A purchase: the "ka-ching" of two quick high bells over a rattle of coins.
Samples Purchase() {
    Samples s = Buffer(0.7f);
    Bell(s, 0.0f, 1568.0f, 0.08f);  // G6
    Bell(s, 0.09f, 2093.0f, 0.3f);  // C7
    Noise noise(83);
    HighPass jingle;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = TimeOf(i);
        const float shimmer = 0.5f + 0.5f * std::sin(2 * 3.14159f * 28 * t);
        s[i] += 0.3f * jingle.Process(noise.Next(), 6000) * shimmer * AttackDecay(t, 0.005f, 0.12f);
    }
    Finish(s, 0.65f);
    return s;
}

// Putting a skin on: a soft swish that rises into a little pop.
Samples Wear() {
    Samples s = Buffer(0.3f);
    Noise noise(97);
    BandPass swish;
    Oscillator pop;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = TimeOf(i);
        const float air =
            swish.Process(noise.Next(), Glide(t, 800, 3000, 0.15f), 2) * Gate(t, 0, 0.16f, 0.08f);
        const float blip =
            pop.Sine(Glide(t - 0.14f, 400, 900, 0.03f)) * (t > 0.14f ? Decay(t - 0.14f, 0.04f) : 0);
        s[i] = 0.8f * air + blip;
    }
    Finish(s, 0.55f);
    return s;
}

// A crisp little tick for buttons.
Samples Click() {
    Samples s = Buffer(0.05f);
    Oscillator blip;
    Noise noise(71);
    BandPass snap;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = TimeOf(i);
        s[i] = blip.Sine(Glide(t, 2400, 1500, 0.01f)) * AttackDecay(t, 0.0005f, 0.007f) +
               snap.Process(noise.Next(), 4500, 1.5f) * Decay(t, 0.002f);
    }
    Finish(s, 0.5f);
    return s;
}

}  // namespace

void RegisterSounds() {
    struct Recipe {
        const char* name;
        Samples (*make)();
    };
    const Recipe recipes[] = {
        {kPop, Pop},           {kCrumple, Crumple}, {kCreak, Creak},       {kExplosion, Explosion},
        {kFuse, Fuse},         {kCannon, Cannon},   {kConfetti, Confetti}, {kPartyHorn, PartyHorn},
        {kDeath, Death},       {kPickup, Pickup},   {kClick, Click},       {kRevive, Revive},
        {kPurchase, Purchase}, {kWear, Wear}};
    for (const Recipe& r : recipes) platform::AudioClip::Register(r.name, r.make, kSampleRate);
}

}  // namespace content::sound
