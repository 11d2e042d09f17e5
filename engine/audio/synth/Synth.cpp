/*
 * Renders a recipe into 16-bit samples. Render sizes a buffer of doubles with RenderedLength, lets
 * AddTone add each tone or note into it, and only then applies the gain, clips and rounds, so
 * overlapping notes are summed at full precision. For each sample AddTone takes the pitch from
 * PitchAt, a value from its own Oscillator, runs the filters and scales by EnvelopeAt.
 */
#include "engine/audio/synth/Synth.h"

#include <algorithm>
#include <cmath>

namespace pt::synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Each stage subtracts its length before the next. A stage of length 0 fails its comparison and is
// skipped, so nothing divides by zero. With attack 0.1, sustain 0.2 and punch 0.5, time 0.2 is
// halfway through the sustain and gives 1.25.
double EnvelopeAt(const Envelope& e, double t) {
  if (t < e.attack) return t / e.attack;
  t -= e.attack;
  if (t < e.sustain) return 1 + e.punch * (1 - t / e.sustain);
  t -= e.sustain;
  if (t < e.decay) return 1 - t / e.decay;
  return 0;
}

// Pitch in semitones above the tone's base frequency at time t.
double PitchAt(const Tone& tone, double t) {
  // The slide rate changes over time, so the pitch is its integral: slide 12 with deltaSlide -12
  // gives 12 - 6 = 6 semitones after 1 s.
  double semis = tone.slide * t + 0.5 * tone.deltaSlide * t * t;
  if (tone.vibrato.depth > 0) semis += tone.vibrato.depth * std::sin(kTwoPi * tone.vibrato.rate * t);
  const auto& arp = tone.arpeggio.semitones;
  if (!arp.empty()) {
    // With entries 0, 4, 7 and a step of 0.05, time 0.17 gives index 3: looping returns to 0,
    // otherwise it stays at 7.
    auto index = static_cast<std::size_t>(t / tone.arpeggio.step);
    index = tone.arpeggio.loop ? index % arp.size() : std::min(index, arp.size() - 1);
    semis += arp[index];
  }
  return semis;
}

// One-pole smoothing factor for a cutoff frequency.
double PoleFactor(double cutoff) { return 1 - std::exp(-kTwoPi * cutoff / kSampleRate); }

struct Oscillator {
  double phase = 0;
  double noise = 0;
  std::uint32_t rng;
  // The xor and shift steps in NextNoise would stay at zero forever, so a zero seed is replaced.
  explicit Oscillator(std::uint32_t seed) : rng(seed ? seed : 0x9E3779B9u) {}

  double NextNoise() {
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    // The state is never 0, so the result lies above -1 and reaches at most 1.
    return static_cast<double>(rng) / 2147483647.5 - 1.0;
  }

  double Step(const Tone& tone, double frequency) {
    double before = phase;
    // Adds up the phase instead of computing it from time, so the wave has no jump when the
    // frequency changes.
    phase += frequency / kSampleRate;
    phase -= std::floor(phase);
    switch (tone.wave) {
      case Wave::Square: return phase < tone.duty ? 1.0 : -1.0;
      case Wave::Saw: return 2 * phase - 1;
      case Wave::Sine: return std::sin(kTwoPi * phase);
      case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
      case Wave::Noise:
        // A new random level every half period: the frequency colours the noise.
        if (phase < before || (before < 0.5 && phase >= 0.5)) noise = NextNoise();
        return noise;
    }
    return 0;
  }
};

// Adds `tone` (held for `sustain` seconds) into `mix` from sample `offset`;
// with `wrap` the samples past the end continue at the start.
void AddTone(const Tone& tone, double sustain, double gain, std::vector<double>& mix, std::size_t offset, bool wrap) {
  Tone t = tone;
  t.envelope.sustain = sustain;
  const double length = t.length();
  // Rounded the same way as in Samples, so a sound effect fills its buffer exactly.
  const auto count = static_cast<std::size_t>(std::llround(length * kSampleRate));
  Oscillator osc(t.seed);
  double low = 0, high = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t at = offset + i;
    if (at >= mix.size()) {
      if (!wrap || mix.empty()) break;
      // A modulo rather than one subtraction, because a tail may be longer than the whole loop.
      at %= mix.size();
    }
    double time = static_cast<double>(i) / kSampleRate;
    double progress = length > 0 ? time / length : 0;
    // The upper limit lies below half the sample rate, so the phase moves by less than half a
    // period per sample.
    double hz = std::clamp(t.frequency * std::exp2(PitchAt(t, time) / 12), 20.0, 20000.0);
    double s = osc.Step(t, hz);
    if (t.lowPass.cutoff > 0) {
      low += PoleFactor(t.lowPass.cutoff + (t.lowPass.to - t.lowPass.cutoff) * progress) * (s - low);
      s = low;
    }
    if (t.highPass.cutoff > 0) {
      // Tracks the low part of the signal, which is then subtracted to leave the high part.
      high += PoleFactor(t.highPass.cutoff + (t.highPass.to - t.highPass.cutoff) * progress) * (s - high);
      s -= high;
    }
    mix[at] += s * EnvelopeAt(t.envelope, time) * t.volume * gain;
  }
}

// How far the last notes may ring past the final step.
double LongestTail(const Music& m) {
  // A held note that is longer than its attack starts its decay when its steps end, so only the
  // decay rings on. A fixed sustain ignores the steps, so its full length is allowed for.
  double tail = 0;
  for (auto& [name, tone] : m.instruments)
    tail = std::max(tail, tone.envelope.decay + (tone.fixedSustain ? tone.envelope.attack + tone.envelope.sustain : 0));
  return tail;
}

std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kSampleRate)); }

}  // namespace

std::size_t RenderedLength(const Recipe& r) {
  if (r.kind == Recipe::Kind::Sfx) return Samples(r.sfx.length());
  const Music& m = r.music;
  double seconds = m.steps * m.stepSeconds();
  // A track that ends lets its last notes ring out; a loop wraps them instead.
  if (!m.loop) seconds += LongestTail(m);
  return Samples(seconds);
}

std::vector<std::int16_t> Render(const Recipe& r) {
  std::vector<double> mix(RenderedLength(r), 0.0);
  if (r.kind == Recipe::Kind::Sfx) {
    AddTone(r.sfx, r.sfx.envelope.sustain, 1.0, mix, 0, false);
  } else {
    const Music& m = r.music;
    const double step = m.stepSeconds();
    for (const Voice& v : m.voices) {
      auto inst = m.instruments.find(v.instrument);
      // A pattern of 0 steps would also keep the loop below from advancing.
      if (inst == m.instruments.end() || v.steps == 0) continue;
      // Repeats short patterns up to the track's end. With 32 steps and a pattern of 12, passes
      // start at 0, 12 and 24, and the last plays only its first 8 steps.
      for (int start = 0; start < m.steps; start += v.steps)
        for (const Note& n : v.notes) {
          if (start + n.step >= m.steps) break;
          Tone t = inst->second;
          t.frequency = n.frequency;
          // The attack is part of the note's time: 2 steps of 0.125 s with an attack of 0.005 s
          // hold for 0.245 s.
          double held = t.fixedSustain ? t.envelope.sustain : std::max(0.0, n.length * step - t.envelope.attack);
          AddTone(t, held, v.volume, mix, Samples((start + n.step) * step), m.loop);
        }
    }
  }
  std::vector<std::int16_t> out(mix.size());
  // Scaling by 32767 after the clamp keeps both extremes within 16 bits.
  for (std::size_t i = 0; i < mix.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i] * r.gain, -1.0, 1.0) * 32767.0));
  return out;
}

}  // namespace pt::synth
