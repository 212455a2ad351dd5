/*
 * Generates and shapes sound one sample at a time. Oscillators and filters carry their phase or
 * memory from call to call, so each instance serves one voice and is called once per sample, in
 * order. The envelopes are pure functions of time, and Finish comes last because it needs the
 * whole sound to find its peak.
 */
#include "content/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace content::synth {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// The polyBLEP correction that rounds off a jump of the naive wave near phase 0.
float Blep(float phase, float step) {
    // At phase 0 this gives -1, which lifts the saw's -1 to 0, the middle of its jump. A zero step
    // skips both branches, so nothing divides by it.
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

float Coefficient(float cutoffHz) {
    const float c = 1 - std::exp(-kTwoPi * cutoffHz * kDt);
    return std::clamp(c, 0.0f, 1.0f);
}

}  // namespace

// A zero state would stay zero for ever, hence the constructor's swap of seed 0 for 1.
float Noise::Next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1;
}

float Noise::Uniform(float lo, float hi) {
    return lo + (hi - lo) * (Next() * 0.5f + 0.5f);
}

float Oscillator::Advance(float hz) {
    const float phase = phase_;
    // At most half a cycle per sample (22050 Hz), so one subtraction is enough to keep the phase
    // below 1.
    step_ = std::clamp(hz * kDt, 0.0f, 0.5f);
    phase_ += step_;
    if (phase_ >= 1) phase_ -= 1;
    return phase;
}

float Oscillator::Sine(float hz) {
    return std::sin(kTwoPi * Advance(hz));
}

float Oscillator::Saw(float hz) {
    const float p = Advance(hz);
    return 2 * p - 1 - Blep(p, step_);
}

float Oscillator::Square(float hz) {
    const float p = Advance(hz);
    float s = p < 0.5f ? 1.0f : -1.0f;
    s += Blep(p, step_);
    // The falling edge at 0.5 is shifted to phase 0 to reuse the same correction with its sign
    // turned.
    s -= Blep(std::fmod(p + 0.5f, 1.0f), step_);
    return s;
}

float LowPass::Process(float x, float cutoffHz) {
    y_ += Coefficient(cutoffHz) * (x - y_);
    return y_;
}

float HighPass::Process(float x, float cutoffHz) {
    return x - low_.Process(x, cutoffHz);
}

float BandPass::Process(float x, float centreHz, float q) {
    // Chamberlin state-variable filter; stable while f stays below about 1.
    const float f = std::min(2 * std::sin(kTwoPi * 0.5f * centreHz * kDt), 1.0f);
    const float damping = 1 / std::max(q, 0.5f);
    low_ += f * band_;
    const float high = x - low_ - damping * band_;
    band_ += f * high;
    return band_;
}

float Decay(float t, float seconds) {
    return std::exp(-t / seconds);
}

float AttackDecay(float t, float attack, float decay) {
    if (t < attack) return t / attack;
    return Decay(t - attack, decay);
}

float Gate(float t, float start, float end, float ramp) {
    if (t < start || t > end) return 0;
    return std::min({1.0f, (t - start) / ramp, (end - t) / ramp});
}

float Glide(float t, float a, float b, float seconds) {
    // Glide(t, 700, 170, 0.02) starts at 700 and is near 365 after 0.02 s.
    return b + (a - b) * Decay(t, seconds);
}

std::vector<float> Buffer(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * kSampleRate));
}

void Finish(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // A silent buffer gets gain 0 instead of a division by zero.
    const float gain = loudest > 0 ? peak / loudest : 0;
    // 220 samples, or the whole sound if it is shorter; the last one keeps 1/220 of its level.
    const std::size_t fade = std::min<std::size_t>(samples.size(), kSampleRate / 200);  // 5 ms
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::size_t left = samples.size() - i;
        const float tail = left < fade ? static_cast<float>(left) / static_cast<float>(fade) : 1.0f;
        samples[i] *= gain * tail;
    }
}

}  // namespace content::synth
