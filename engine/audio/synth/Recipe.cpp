/*
 * Turns recipe JSON into a Recipe and collects the problems found on the way. LoadRecipeFile reads
 * the document and hands it to ParseRecipe, which picks the kind and lets ReadTone or ReadMusic
 * fill the matching part. They share one Reader, which appends to the caller's error list; most
 * checks carry on after a failure, so one run can report several mistakes. A field that is missing
 * or rejected keeps the default already in the target struct. After a failed parse the recipe may
 * be half filled, so callers must go by the returned bool.
 */
#include "engine/audio/synth/Recipe.h"

#include <cmath>
#include <initializer_list>
#include <sstream>

namespace pt::synth {

namespace {

// Bounds that keep a bad recipe from asking for minutes of audio or absurd values.
constexpr double kMaxSfxSeconds = 10;
constexpr double kMaxMusicSeconds = 180;
// Counts entries in the "voices" list, not notes sounding at once.
constexpr std::size_t kMaxVoices = 8;
// Limits one pattern. At the default tempo of 120 with 4 steps per beat a step lasts 0.125 s, so
// the 180 s limit is reached first, after 1440 steps.
constexpr std::size_t kMaxSteps = 4096;

// Holds references to the file name and the error list, so both must outlive it.
class Reader {
 public:
  Reader(const std::string& file, std::vector<ContentError>& errors) : file_(file), errors_(errors) {}

  // Returns false so that a caller can record the problem and leave in one statement.
  bool Fail(const std::string& path, std::string reason) {
    errors_.push_back({file_, path, std::move(reason)});
    return false;
  }
  bool ok() const { return failures() == 0; }
  // The list may already hold errors from other files; only those added since construction count.
  std::size_t failures() const { return errors_.size() - start_; }

  // `j` must be an object whose keys are all in `allowed`.
  bool Object(const json& j, const std::string& path, std::initializer_list<std::string_view> allowed) {
    if (!j.is_object()) return Fail(path, std::string("expected an object, got ") + j.type_name());
    bool good = true;
    // Goes on after an unknown key, so that several misspelled fields are reported together.
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (auto a : allowed) known = known || it.key() == a;
      if (!known) good = Fail(JsonPathJoin(path, it.key()), "unknown field \"" + it.key() + "\"");
    }
    return good;
  }

  // Writes `out` only when the value passes; a missing field is no error and leaves the default.
  void Number(const json& obj, const std::string& path, const char* key, double& out, double lo, double hi) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    std::string p = JsonPathJoin(path, key);
    if (!it->is_number()) {
      Fail(p, std::string("expected a number, got ") + it->type_name());
      return;
    }
    double v = it->get<double>();
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(v >= lo && v <= hi)) {
      std::ostringstream s;
      s << "must be between " << lo << " and " << hi << ", got " << v;
      Fail(p, s.str());
      return;
    }
    out = v;
  }

  // Accepts 4 and 4.0 but not 4.5. A value that is no number skips the first check and gets its
  // type error from Number. Passing the old value through `v` keeps the default when Number writes
  // nothing.
  void Integer(const json& obj, const std::string& path, const char* key, int& out, int lo, int hi) {
    double v = out;
    auto it = obj.find(key);
    if (it != obj.end() && it->is_number() && it->get<double>() != std::floor(it->get<double>())) {
      Fail(JsonPathJoin(path, key), "expected a whole number");
      return;
    }
    Number(obj, path, key, v, lo, hi);
    out = static_cast<int>(v);
  }

  void Bool(const json& obj, const std::string& path, const char* key, bool& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_boolean()) Fail(JsonPathJoin(path, key), std::string("expected true or false, got ") + it->type_name());
    else out = it->get<bool>();
  }

  // The result points into `obj`, so it is valid only while the document lives and stays
  // unchanged. Null means missing or not a string; a missing field is an error only if `required`.
  const json* String(const json& obj, const std::string& path, const char* key, bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) {
      if (required) Fail(path, std::string("missing field \"") + key + "\"");
      return nullptr;
    }
    if (!it->is_string()) {
      Fail(JsonPathJoin(path, key), std::string("expected a string, got ") + it->type_name());
      return nullptr;
    }
    return &*it;
  }

 private:
  const std::string& file_;
  std::vector<ContentError>& errors_;
  // Must stay declared after errors_, because members are initialized in declaration order and
  // this one reads the list.
  std::size_t start_ = errors_.size();
};

bool ReadWave(Reader& r, const json& obj, const std::string& path, Wave& out) {
  const json* w = r.String(obj, path, "wave", false);
  if (!w) return true;
  static constexpr std::pair<const char*, Wave> kWaves[] = {
      {"square", Wave::Square}, {"saw", Wave::Saw}, {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"noise", Wave::Noise}};
  for (auto& [name, wave] : kWaves)
    if (*w == name) return out = wave, true;
  return r.Fail(JsonPathJoin(path, "wave"),
                "unknown wave \"" + w->get<std::string>() + "\" (one of: square, saw, sine, triangle, noise)");
}

void ReadFilter(Reader& r, const json& obj, const std::string& path, const char* key, Filter& out) {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  std::string p = JsonPathJoin(path, key);
  if (!r.Object(*it, p, {"cutoff", "to"})) return;
  if (!it->contains("cutoff")) {
    r.Fail(p, "missing field \"cutoff\"");
    return;
  }
  r.Number(*it, p, "cutoff", out.cutoff, 10, 22050);
  // Set before "to" is read, so a filter without "to" keeps one cutoff: 800 alone gives 800 at
  // both ends.
  out.to = out.cutoff;
  r.Number(*it, p, "to", out.to, 10, 22050);
}

// The fields of a tone; `isInstrument` leaves out what the notes supply.
void ReadTone(Reader& r, const json& obj, const std::string& path, Tone& t, bool isInstrument) {
  // For a sound effect the tone's fields sit beside "type" and "gain" at the top level, so
  // ParseRecipe has checked the keys by then.
  if (isInstrument) {
    if (!r.Object(obj, path, {"wave", "duty", "slide", "deltaSlide", "envelope", "vibrato", "arpeggio", "lowPass",
                              "highPass", "volume", "seed"}))
      return;
  }
  ReadWave(r, obj, path, t.wave);
  r.Number(obj, path, "duty", t.duty, 0.01, 0.99);
  if (!isInstrument) r.Number(obj, path, "frequency", t.frequency, 20, 20000);
  r.Number(obj, path, "slide", t.slide, -480, 480);
  r.Number(obj, path, "deltaSlide", t.deltaSlide, -4800, 4800);
  r.Number(obj, path, "volume", t.volume, 0, 1);
  // Goes through a double, which holds each 32-bit value exactly. The upper bound is the largest
  // uint32, so the cast back cannot overflow; a fraction is cut off.
  double seed = t.seed;
  r.Number(obj, path, "seed", seed, 0, 4294967295.0);
  t.seed = static_cast<std::uint32_t>(seed);
  if (auto it = obj.find("envelope"); it != obj.end()) {
    std::string p = JsonPathJoin(path, "envelope");
    if (r.Object(*it, p, {"attack", "sustain", "punch", "decay"})) {
      r.Number(*it, p, "attack", t.envelope.attack, 0, 10);
      r.Number(*it, p, "sustain", t.envelope.sustain, 0, 10);
      // Tells Render to ignore the note's length. A sound effect uses its own sustain anyway, so
      // the flag stays false there.
      t.fixedSustain = isInstrument && it->contains("sustain");
      r.Number(*it, p, "punch", t.envelope.punch, 0, 4);
      r.Number(*it, p, "decay", t.envelope.decay, 0, 10);
    }
  }
  if (auto it = obj.find("vibrato"); it != obj.end()) {
    std::string p = JsonPathJoin(path, "vibrato");
    if (r.Object(*it, p, {"depth", "rate"})) {
      r.Number(*it, p, "depth", t.vibrato.depth, 0, 12);
      r.Number(*it, p, "rate", t.vibrato.rate, 0, 100);
    }
  }
  if (auto it = obj.find("arpeggio"); it != obj.end()) {
    std::string p = JsonPathJoin(path, "arpeggio");
    if (r.Object(*it, p, {"semitones", "step", "loop"})) {
      // Once an arpeggio is given, its list is required. Bad entries are reported by index while
      // the remaining ones are still checked.
      auto s = it->find("semitones");
      if (s == it->end() || !s->is_array() || s->empty() || s->size() > 64)
        r.Fail(JsonPathJoin(p, "semitones"), "expected a list of 1 to 64 numbers");
      else
        for (std::size_t i = 0; i < s->size(); ++i) {
          if (!(*s)[i].is_number() || std::abs((*s)[i].get<double>()) > 48)
            r.Fail(JsonPathJoin(JsonPathJoin(p, "semitones"), i), "expected a number of semitones between -48 and 48");
          else t.arpeggio.semitones.push_back((*s)[i].get<double>());
        }
      // The lower bound also keeps the step above zero, since PitchAt divides by it.
      r.Number(*it, p, "step", t.arpeggio.step, 0.005, 10);
      r.Bool(*it, p, "loop", t.arpeggio.loop);
    }
  }
  ReadFilter(r, obj, path, "lowPass", t.lowPass);
  ReadFilter(r, obj, path, "highPass", t.highPass);
}

// "C4 - E4 . G4 | C5 - - ." : a note starts a step, "-" holds the note before
// it for one more step, "." is a silent step and "|" only marks bars.
void ReadPattern(Reader& r, const std::string& text, const std::string& path, Voice& v) {
  // Splits on whitespace, so tokens need spaces between them. "C4 - . E4 |" gives a note at step 0
  // of length 2, a note at step 3 of length 1, and 4 steps in all.
  std::istringstream in(text);
  std::string token;
  int step = 0;
  bool open = false;
  while (in >> token) {
    // A bar takes no step and leaves `open` alone, so a note can be held across it.
    if (token == "|") continue;
    // Tested before the token is used: a pattern of exactly 4096 steps passes, and the next token
    // that needs a step fails.
    if (static_cast<std::size_t>(step) >= kMaxSteps) {
      r.Fail(path, "more than " + std::to_string(kMaxSteps) + " steps");
      return;
    }
    if (token == ".") {
      open = false;
    } else if (token == "-") {
      if (!open) {
        r.Fail(path, "step " + std::to_string(step + 1) + ": \"-\" holds a note, but no note sounds there");
        return;
      }
      // `open` is set only after a note was pushed, so back() exists here.
      ++v.notes.back().length;
    } else {
      double hz;
      if (!NoteFrequency(token, hz)) {
        r.Fail(path, "step " + std::to_string(step + 1) + ": \"" + token +
                         "\" is not a note (C4, F#3, Bb2), \"-\" (hold), \".\" (rest) or \"|\" (bar)");
        return;
      }
      // Notes are stored in rising step order; Render relies on that to stop early.
      v.notes.push_back({step, 1, hz});
      open = true;
    }
    ++step;
  }
  v.steps = step;
  // Reached by text that is blank or holds only bars.
  if (step == 0) r.Fail(path, "the pattern has no steps");
}

void ReadMusic(Reader& r, const json& doc, Music& m) {
  r.Number(doc, "", "tempo", m.tempo, 20, 400);
  r.Integer(doc, "", "stepsPerBeat", m.stepsPerBeat, 1, 16);
  r.Bool(doc, "", "loop", m.loop);
  auto inst = doc.find("instruments");
  // A bad instrument list does not end the function, so that mistakes in the voices are reported
  // in the same run.
  if (inst == doc.end() || !inst->is_object() || inst->empty()) {
    r.Fail("/instruments", "expected an object naming at least one instrument");
  } else {
    for (auto it = inst->begin(); it != inst->end(); ++it) {
      Tone t;
      // Set before ReadTone, so each envelope field in the recipe replaces just its own default.
      // Sustain starts at 0 because Render works it out from the note's length.
      t.envelope = {0.005, 0, 0, 0.05};
      ReadTone(r, it.value(), JsonPathJoin("/instruments", it.key()), t, true);
      m.instruments[it.key()] = t;
    }
  }
  auto voices = doc.find("voices");
  if (voices == doc.end() || !voices->is_array() || voices->empty() || voices->size() > kMaxVoices) {
    r.Fail("/voices", "expected a list of 1 to " + std::to_string(kMaxVoices) + " voices");
    return;
  }
  for (std::size_t i = 0; i < voices->size(); ++i) {
    const json& vj = (*voices)[i];
    std::string p = JsonPathJoin("/voices", i);
    if (!r.Object(vj, p, {"instrument", "notes", "volume"})) continue;
    Voice v;
    if (const json* name = r.String(vj, p, "instrument", true)) {
      v.instrument = name->get<std::string>();
      // Looks the name up in the JSON, and only if "instruments" is an object; otherwise each
      // voice would add a follow-up error to the one already reported.
      if (inst != doc.end() && inst->is_object() && !inst->contains(v.instrument))
        r.Fail(JsonPathJoin(p, "instrument"), "no instrument named \"" + v.instrument + "\"");
    }
    r.Number(vj, p, "volume", v.volume, 0, 1);
    if (const json* notes = r.String(vj, p, "notes", true)) ReadPattern(r, notes->get<std::string>(), JsonPathJoin(p, "notes"), v);
    // The longest voice sets the length of the track.
    m.steps = std::max(m.steps, v.steps);
    m.voices.push_back(std::move(v));
  }
}

}  // namespace

bool NoteFrequency(std::string_view name, double& hz) {
  // Semitones above C, indexed by letter from A, because the octave number changes at C.
  static constexpr int kPitch[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return false;
  int semitone = kPitch[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') ++semitone, ++i;
  else if (name[i] == 'b') --semitone, ++i;
  // Requires exactly one octave digit after the letter and accidental. The length is compared
  // first, so "C#" fails before name[2] could be read.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return false;
  // MIDI numbering, where C4 is 60 and A4 is 69. "F#3" gives 12 * 4 + 6 = 54, which is 15
  // semitones below A4 or about 185 Hz.
  int midi = 12 * (name[i] - '0' + 1) + semitone;
  hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
  return true;
}

bool ParseRecipe(const json& doc, const std::string& file, Recipe& out, std::vector<ContentError>& errors) {
  Reader r(file, errors);
  // Clears what an earlier parse left, so the defaults hold for fields the document omits.
  out = Recipe{};
  if (!doc.is_object()) return r.Fail("", std::string("expected an object, got ") + doc.type_name());
  const json* type = r.String(doc, "", "type", true);
  if (!type) return false;
  if (*type == "sfx") {
    out.kind = Recipe::Kind::Sfx;
    if (!r.Object(doc, "", {"type", "gain", "wave", "duty", "frequency", "slide", "deltaSlide", "envelope", "vibrato",
                            "arpeggio", "lowPass", "highPass", "volume", "seed"}))
      return false;
    ReadTone(r, doc, "", out.sfx, false);
    // Each part may be in range while the sum is not: attack, sustain and decay of 4 s each make
    // 12 s. Checked only without errors, since rejected fields would leave defaults in the sum.
    if (r.ok() && out.sfx.length() > kMaxSfxSeconds)
      r.Fail("/envelope", "the sound lasts longer than " + std::to_string(static_cast<int>(kMaxSfxSeconds)) + " s");
    if (r.ok() && out.sfx.length() <= 0) r.Fail("/envelope", "the sound has no length");
  } else if (*type == "music") {
    out.kind = Recipe::Kind::Music;
    if (!r.Object(doc, "", {"type", "gain", "tempo", "stepsPerBeat", "loop", "instruments", "voices"})) return false;
    ReadMusic(r, doc, out.music);
    // Measures the steps alone; the tail that RenderedLength adds to a track without loop is not
    // counted.
    if (r.ok() && out.music.steps * out.music.stepSeconds() > kMaxMusicSeconds)
      r.Fail("/voices", "the music lasts longer than " + std::to_string(static_cast<int>(kMaxMusicSeconds)) + " s");
  } else {
    return r.Fail("/type", "unknown recipe type \"" + type->get<std::string>() + "\" (sfx or music)");
  }
  r.Number(doc, "", "gain", out.gain, 0, 4);
  return r.ok();
}

bool LoadRecipeFile(const std::string& path, Recipe& out, std::vector<ContentError>& errors) {
  json doc;
  std::string err;
  // A read failure is reported with an empty JSON path and leaves `out` untouched.
  if (!ReadJsonFile(path, doc, err, JsonLimits{1u << 20, 16})) {
    errors.push_back({path, "", err});
    return false;
  }
  return ParseRecipe(doc, path, out, errors);
}

}  // namespace pt::synth
