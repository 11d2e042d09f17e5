// The sound generator: deterministic output, exact lengths, recipe errors, WAV files.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/synth/Synth.h"
#include "engine/audio/synth/Wav.h"

namespace pt::synth {
namespace {

namespace fs = std::filesystem;

// Without errorsOut the recipe must be good, and a bad one fails the test. With it, the errors are
// handed back and success is not checked. The text must be valid JSON either way, since
// json::parse throws before the recipe is looked at.
Recipe Parse(const std::string& text, std::vector<ContentError>* errorsOut = nullptr) {
  Recipe r;
  std::vector<ContentError> errors;
  bool ok = ParseRecipe(json::parse(text), "test.json", r, errors);
  if (errorsOut) *errorsOut = errors;
  else EXPECT_TRUE(ok) << (errors.empty() ? "" : errors[0].ToString());
  return r;
}

TEST(Synth, EveryShippedRecipeRendersToTheSameBytesTwice) {
  int recipes = 0;
  for (auto& e : fs::recursive_directory_iterator(fs::path(PT_CONTENT_DIR) / "Audio")) {
    if (e.path().extension() != ".json") continue;
    SCOPED_TRACE(e.path().string());
    ++recipes;
    // The file is loaded twice into separate recipes, so the second rendering cannot lean on
    // anything the first left in its recipe.
    Recipe a, b;
    std::vector<ContentError> errors;
    ASSERT_TRUE(LoadRecipeFile(e.path().string(), a, errors)) << errors[0].ToString();
    ASSERT_TRUE(LoadRecipeFile(e.path().string(), b, errors));
    std::string first = EncodeWav(Render(a), kSampleRate);
    std::string second = EncodeWav(Render(b), kSampleRate);
    EXPECT_EQ(first, second);
    // A 44 byte header, then 2 bytes for each sample: 16 bit, one channel.
    EXPECT_EQ(first.size(), 44 + 2 * RenderedLength(a));
    // Not silence, and not a wall of clipping.
    auto samples = Render(a);
    int peak = 0, clipped = 0;
    for (auto s : samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      clipped += std::abs(static_cast<int>(s)) >= 32767;
    }
    // About a tenth of full scale, 32767.
    EXPECT_GT(peak, 3000);
    // At most one sample in a thousand may be at full scale: 15 for a clip of 15435. The + 1 lets
    // a clip of under 1000 samples pass when it has none.
    EXPECT_LT(clipped, static_cast<int>(samples.size() / 1000) + 1);
  }
  // Keeps the test from passing on an empty or nearly empty folder.
  EXPECT_GE(recipes, 6);
}

// The same seed must give the same samples, and a different seed must give different ones, which
// shows that the seed really reaches the generator.
TEST(Synth, NoiseIsSeededAndTheSeedMatters) {
  auto noise = [](int seed) {
    return Render(Parse(R"({"type":"sfx","wave":"noise","frequency":8000,"seed":)" + std::to_string(seed) +
                        R"(,"envelope":{"attack":0,"sustain":0.05,"decay":0.05}})"));
  };
  EXPECT_EQ(noise(7), noise(7));
  EXPECT_NE(noise(7), noise(8));
}

TEST(Synth, LengthsFollowTheEnvelopeOrThePattern) {
  struct Case {
    const char* name;
    std::string recipe;
    // Expected length at 44100 samples a second. 0.1 + 0.25 + 0.15 = 0.5 s gives 22050. The
    // looping pattern has 8 steps, as "|" is not a step, so 8 x 0.125 = 1 s gives 44100. With loop
    // off, the 0.5 s decay is added: 66150. The last case has voices of 2 and 6 steps of 1 s, and
    // the longer one counts.
    std::size_t samples;
  } cases[] = {
      {"sfx: attack + sustain + decay", R"({"type":"sfx","envelope":{"attack":0.1,"sustain":0.25,"decay":0.15}})", 22050},
      // 120 bpm, 4 steps a beat: 0.125 s a step; a loop is exactly its steps.
      {"looping music", R"({"type":"music","tempo":120,"instruments":{"a":{"envelope":{"decay":0.3}}},
                            "voices":[{"instrument":"a","notes":"C4 - . E4 | G4 . . ."}]})", 44100},
      // A track that ends rings out for its longest decay.
      {"ending music", R"({"type":"music","tempo":120,"loop":false,"instruments":{"a":{"envelope":{"decay":0.5}}},
                           "voices":[{"instrument":"a","notes":"C4 - . E4 | G4 . . ."}]})", 66150},
      {"the longest voice sets the length",
       R"({"type":"music","tempo":60,"stepsPerBeat":1,"instruments":{"a":{}},
           "voices":[{"instrument":"a","notes":"C4 ."},{"instrument":"a","notes":"C3 - - - - -"}]})", 6 * 44100},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Recipe r = Parse(c.recipe);
    // RenderedLength works from the recipe alone, so it has to agree with what Render really
    // produces.
    EXPECT_EQ(RenderedLength(r), c.samples);
    EXPECT_EQ(Render(r).size(), c.samples);
  }
}

// 4 steps of 0.125 s make 0.5 s. The note starts at 0.375 s and its 0.4 s decay alone runs to
// 0.775 s, so at least 0.275 s lies past the end and has to be mixed into the start.
TEST(Synth, ALoopWrapsItsTailToTheStart) {
  // One note at the last step with a long decay: in a loop its tail sounds at the start.
  auto render = [](bool loop) {
    return Render(Parse(std::string(R"({"type":"music","tempo":120,"loop":)") + (loop ? "true" : "false") +
                        R"(,"instruments":{"a":{"wave":"sine","envelope":{"decay":0.4}}},
                            "voices":[{"instrument":"a","notes":". . . C5"}]})"));
  };
  auto looped = render(true), ended = render(false);
  // A sum of absolute sample values over [from, to), not of squares.
  auto energy = [](const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double e = 0;
    for (std::size_t i = from; i < to; ++i) e += std::abs(static_cast<double>(s[i]));
    return e;
  };
  // The limit is 200000 over 2000 samples, a mean level of 100: clearly sound, but well below a
  // full note.
  EXPECT_GT(energy(looped, 0, 2000), 1000 * 2000.0 / 10);
  // Exactly 0, because without a loop nothing plays before the last step, and 2000 samples end
  // well inside the first step of about 5512.
  EXPECT_EQ(energy(ended, 0, 2000), 0);
  EXPECT_EQ(looped.size(), 22050u);
}

// Equal temperament from A4 = 440 Hz: C4 is 9 semitones lower, 440 x 2^(-9/12) = 261.6256. The
// refused names have an unknown letter, an octave too high, no octave or a small letter.
TEST(Synth, NoteNames) {
  struct Case {
    const char* name;
    bool ok;
    double hz;
  } cases[] = {{"A4", true, 440}, {"A5", true, 880}, {"C4", true, 261.6256}, {"F#3", true, 184.9972},
               {"Bb2", true, 116.5409}, {"H4", false, 0}, {"C9", false, 0}, {"C", false, 0}, {"C#", false, 0}, {"c4", false, 0}};
  for (auto& c : cases) {
    double hz = 0;
    EXPECT_EQ(NoteFrequency(c.name, hz), c.ok) << c.name;
    // The frequency is checked only for good names. Nothing is expected of it after a refusal.
    if (c.ok) {
      EXPECT_NEAR(hz, c.hz, 1e-3) << c.name;
    }
  }
}

// The path points into the JSON, as in "/voices/0/notes", and is empty when the fault is in the
// recipe as a whole. Only the first error is compared, and the reason needs only to contain the
// given words. Steps in a pattern are counted from 1.
TEST(Synth, BadRecipesNameThePathAndTheReason) {
  struct Case {
    std::string recipe;
    std::string path;
    std::string reason;
  };
  std::vector<Case> cases = {
      {R"([1, 2])", "", "expected an object"},
      {R"({"wave":"square"})", "", "missing field \"type\""},
      {R"({"type":"noise"})", "/type", "unknown recipe type"},
      {R"({"type":"sfx","wave":"pulse"})", "/wave", "unknown wave \"pulse\""},
      {R"({"type":"sfx","frequency":5})", "/frequency", "between 20 and 20000"},
      {R"({"type":"sfx","frequency":"high"})", "/frequency", "expected a number"},
      {R"({"type":"sfx","colour":1})", "/colour", "unknown field"},
      {R"({"type":"sfx","envelope":{"attack":0.1,"sustian":1}})", "/envelope/sustian", "unknown field"},
      {R"({"type":"sfx","envelope":{"attack":0,"sustain":0,"decay":0}})", "/envelope", "no length"},
      {R"({"type":"sfx","envelope":{"sustain":9,"decay":9}})", "/envelope", "longer than 10 s"},
      {R"({"type":"sfx","arpeggio":{"semitones":[]}})", "/arpeggio/semitones", "list of 1 to 64"},
      {R"({"type":"sfx","lowPass":{"to":100}})", "/lowPass", "missing field \"cutoff\""},
      {R"({"type":"music","voices":[{"instrument":"a","notes":"C4"}]})", "/instruments", "at least one instrument"},
      {R"({"type":"music","instruments":{"a":{}},"voices":[]})", "/voices", "1 to 8 voices"},
      {R"({"type":"music","instruments":{"a":{}},"voices":[{"instrument":"b","notes":"C4"}]})", "/voices/0/instrument",
       "no instrument named \"b\""},
      {R"({"type":"music","instruments":{"a":{}},"voices":[{"instrument":"a","notes":"C4 X4"}]})", "/voices/0/notes",
       "step 2: \"X4\" is not a note"},
      {R"({"type":"music","instruments":{"a":{}},"voices":[{"instrument":"a","notes":". - C4"}]})", "/voices/0/notes",
       "step 2: \"-\" holds a note"},
      {R"({"type":"music","instruments":{"a":{"frequency":440}},"voices":[{"instrument":"a","notes":"C4"}]})",
       "/instruments/a/frequency", "unknown field"},
      {R"({"type":"music","stepsPerBeat":2.5,"instruments":{"a":{}},"voices":[{"instrument":"a","notes":"C4"}]})",
       "/stepsPerBeat", "whole number"},
  };
  // 70 steps at 20 bpm, one step a beat: 210 s.
  std::string dots = ".";
  // Starts from one dot and adds 69, which makes 70 steps of 60 / 20 = 3 s.
  for (int i = 1; i < 70; ++i) dots += " .";
  cases.push_back({R"({"type":"music","tempo":20,"stepsPerBeat":1,"instruments":{"a":{}},)"
                   R"("voices":[{"instrument":"a","notes":")" + dots + R"("}]})",
                   "/voices", "longer than 180 s"});
  for (auto& c : cases) {
    SCOPED_TRACE(c.recipe);
    std::vector<ContentError> errors;
    // Passing errors tells the helper that a failure is expected here.
    Parse(c.recipe, &errors);
    // Has to be an ASSERT, since the lines below index the first error.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].file, "test.json");
    EXPECT_EQ(errors[0].path, c.path);
    EXPECT_NE(errors[0].reason.find(c.reason), std::string::npos) << errors[0].reason;
  }
}

TEST(Wav, WrittenFilesReadBack) {
  // Holds both ends of the 16 bit range and values on each side of 0, so a wrong sign or byte
  // order would show.
  std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
  // Not the generator's own rate, so reading it back proves that the rate comes from the header.
  std::string bytes = EncodeWav(samples, 22050);
  DecodedWav back;
  std::string error;
  ASSERT_TRUE(DecodeWav(bytes, back, error)) << error;
  EXPECT_EQ(back.samples, samples);
  EXPECT_EQ(back.sampleRate, 22050);

  std::string floatFormat = bytes;
  // Byte 20 is the low byte of the little-endian tag. The rest of the file stays valid, so only
  // the format can be the reason for refusing it.
  floatFormat[20] = 3;  // the format tag: IEEE float
  struct Case {
    std::string bytes;
    const char* reason;
  } bad[] = {
      {"hello", "not a WAV file"},
      {bytes.substr(0, 50), "runs past the end"},
      {floatFormat, "only uncompressed PCM"},
  };
  for (auto& c : bad) {
    // The same error string is used for each case, so DecodeWav must replace the earlier text with
    // the new reason.
    EXPECT_FALSE(DecodeWav(c.bytes, back, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace pt::synth
