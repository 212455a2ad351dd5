// Building blocks of the procedural sounds: a noise source, oscillators that follow a changing pitch, simple
// filters and envelopes. Everything works per sample at kSampleRate; times are seconds, pitches Hz.
#pragma once

#include <cstdint>
#include <vector>

namespace content::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr float kDt = 1.0f / kSampleRate;

// White noise in -1..1 from its own generator, so making sounds never moves the game's random sequence.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float Next();
    // Uniform in [lo, hi).
    float Uniform(float lo, float hi);

private:
    std::uint32_t state_;
};

// An oscillator whose phase follows the pitch given at each sample, so sweeps stay smooth.
class Oscillator {
public:
    float Sine(float hz);
    // Band-limited (polyBLEP) saw and square: no harsh aliasing on high sweeps.
    float Saw(float hz);
    float Square(float hz);

private:
    float Advance(float hz);  // the phase (0..1) before this sample's step
    float phase_ = 0;
    float step_ = 0;
};

class LowPass {
public:
    float Process(float x, float cutoffHz);

private:
    float y_ = 0;
};

class HighPass {
public:
    float Process(float x, float cutoffHz);

private:
    LowPass low_;
};

// Resonant band-pass (a state-variable filter); higher q rings longer and narrower.
class BandPass {
public:
    float Process(float x, float centreHz, float q);

private:
    float low_ = 0;
    float band_ = 0;
};

// exp(-t / seconds): the natural decay of struck and plucked things.
float Decay(float t, float seconds);
// A linear rise over attack seconds, then the exponential decay.
float AttackDecay(float t, float attack, float decay);
// 1 inside [start, end], with linear ramps of ramp seconds at both ends.
float Gate(float t, float start, float end, float ramp);
// Glides from a to b, covering about two thirds of the way in every `seconds`.
float Glide(float t, float a, float b, float seconds);

[[nodiscard]] std::vector<float> Buffer(float seconds);
[[nodiscard]] inline float TimeOf(std::size_t i) {
    return static_cast<float>(i) * kDt;
}
// Scales the sound so its loudest sample is at peak, and fades its last milliseconds to avoid a click.
void Finish(std::vector<float>& samples, float peak);

}  // namespace content::synth
