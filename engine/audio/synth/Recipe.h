#pragma once
// Sound recipes: the small JSON files under content/Audio/ that the generator
// turns into samples. Two kinds:
//   "sfx"   one tone in the style of classic game sound synthesizers: a wave,
//           an envelope, pitch slide, vibrato, arpeggio, low- and high-pass.
//   "music" note patterns (one per voice) played by named instruments at a
//           tempo; looping tracks wrap their release tails to the start.
// The format is documented in docs/content-format.md ("Sound recipes").
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/Json.h"

namespace pt::synth {

inline constexpr int kSampleRate = 44100;

enum class Wave { Square, Saw, Sine, Triangle, Noise };

// Seconds. The level rises to 1 over `attack`, starts `sustain` at 1 + punch
// and falls back to 1 by its end, then fades to 0 over `decay`.
struct Envelope {
  double attack = 0.0, sustain = 0.1, punch = 0.0, decay = 0.1;
};

struct Vibrato {
  double depth = 0;  // semitones either side
  double rate = 6;   // Hz
};

// The pitch steps through `semitones` (offsets from the base), one entry every
// `step` seconds; without `loop` it stays on the last entry.
struct Arpeggio {
  std::vector<double> semitones;
  double step = 0.05;
  bool loop = false;
};

// A one-pole filter; the cutoff moves linearly from `cutoff` to `to` (Hz) over
// the sound. A cutoff of 0 is no filter.
struct Filter {
  double cutoff = 0, to = 0;
};

struct Tone {
  Wave wave = Wave::Square;
  double duty = 0.5;        // square waves: the high part of a period
  double frequency = 440;   // Hz at the start
  double slide = 0;         // semitones per second
  double deltaSlide = 0;    // semitones per second, per second
  Envelope envelope;
  Vibrato vibrato;
  Arpeggio arpeggio;
  Filter lowPass, highPass;
  double volume = 0.5;
  std::uint32_t seed = 1;   // noise
  // Instruments only: a sustain given in the envelope is a fixed hold (drums);
  // otherwise the note's length sets it.
  bool fixedSustain = false;
  double length() const { return envelope.attack + envelope.sustain + envelope.decay; }
};

struct Note {
  int step = 0;    // where it starts, in steps
  int length = 1;  // how long it is held, in steps
  double frequency = 440;
};

struct Voice {
  std::string instrument;
  double volume = 1;
  std::vector<Note> notes;
  int steps = 0;  // length of the pattern; shorter patterns repeat
};

struct Music {
  double tempo = 120;   // beats per minute
  int stepsPerBeat = 4;
  bool loop = true;
  std::map<std::string, Tone> instruments;
  std::vector<Voice> voices;
  int steps = 0;  // of the longest voice
  double stepSeconds() const { return 60.0 / (tempo * stepsPerBeat); }
};

struct Recipe {
  enum class Kind { Sfx, Music } kind = Kind::Sfx;
  Tone sfx;
  Music music;
  double gain = 1;  // applied to the mix before clipping
};

// Reads a recipe; every problem goes into `errors` with `file` and its JSON path.
bool ParseRecipe(const json& doc, const std::string& file, Recipe& out, std::vector<ContentError>& errors);
// Reads and parses a recipe file.
bool LoadRecipeFile(const std::string& path, Recipe& out, std::vector<ContentError>& errors);

// Frequency of a note name such as "C4", "F#3" or "Bb2" (A4 = 440 Hz); false
// for anything else.
bool NoteFrequency(std::string_view name, double& hz);

}  // namespace pt::synth
