// puzzletrio-sfx end to end: the file it writes is the recipe's sound.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/synth/Synth.h"
#include "engine/audio/synth/Wav.h"
#include "tests/support/TempDir.h"

namespace pt::synth {
namespace {

// Runs the tool through the shell and returns its exit code, or -1 if it did not exit normally.
// The arguments are not quoted, so paths in them must be free of spaces and shell characters.
int RunSfx(const std::string& args) {
  std::string cmd = std::string(PT_BIN_DIR) + "/puzzletrio-sfx --content-dir " PT_CONTENT_DIR " " + args + " 2>/dev/null >/dev/null";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SfxTool, PreviewWritesTheSameSamplesTheGameSynthesizes) {
  test::TempDir out;
  std::string wav = (out.path() / "coin.wav").string();
  ASSERT_EQ(RunSfx("preview Audio/Sfx/Coin -o " + wav), 0);
  std::string bytes, error;
  ASSERT_TRUE(ReadFileBytes(wav, bytes, error)) << error;
  Recipe recipe;
  std::vector<ContentError> errors;
  ASSERT_TRUE(LoadRecipeFile(std::string(PT_CONTENT_DIR) + "/Audio/Sfx/Coin.json", recipe, errors));
  // Compares whole files, header included: the tool's output against the same recipe rendered in
  // this process.
  EXPECT_EQ(bytes, EncodeWav(Render(recipe), kSampleRate));
  DecodedWav decoded;
  ASSERT_TRUE(DecodeWav(bytes, decoded, error));
  // 0.35 s x 44100 = 15435 samples.
  EXPECT_EQ(decoded.samples.size(), 15435u);  // attack 0 + sustain 0.07 + decay 0.28 s

  // The name also works without its "Audio/" prefix. Unknown sounds, bad recipes and unknown
  // commands give 2.
  struct Case {
    std::string args;
    int code;
  } cases[] = {{"preview Sfx/Coin -o " + (out.path() / "short.wav").string(), 0},
               {"preview Audio/Sfx/NoSuchSound -o " + wav, 2},
               {"preview " + out.Write("bad.json", R"({"type":"sfx","volume":3})"), 2},
               {"frobnicate", 2},
               {"build " + (out.path() / "all").string(), 0}};
  for (auto& c : cases) EXPECT_EQ(RunSfx(c.args), c.code) << c.args;
  // Written by the build case above. Subfolders of the audio content are kept in the output.
  EXPECT_TRUE(std::filesystem::exists(out.path() / "all" / "Music" / "Theme.wav"));
}

}  // namespace
}  // namespace pt::synth
