// puzzletrio-sfx: renders sound recipes (content/Audio/*.json) to WAV files
// with the generator the game uses when it loads them.
//   puzzletrio-sfx preview Audio/Sfx/Coin -o coin.wav
//   puzzletrio-sfx build out/            every recipe, keeping the folders
#include <cstdlib>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/audio/synth/Synth.h"
#include "engine/audio/synth/Wav.h"
#include "engine/content/Json.h"

#ifndef PT_SOURCE_CONTENT_DIR
// Without a definition from the build, the last-resort folder is relative, so it resolves against
// the current working directory.
#define PT_SOURCE_CONTENT_DIR "content"
#endif

namespace fs = std::filesystem;

namespace {

// A non-empty PT_CONTENT_DIR wins over any folder found from the executable's location, and the
// compiled-in path comes last. An environment variable set to an empty string counts as unset.
std::string DefaultContentDir() {
  if (const char* env = std::getenv("PT_CONTENT_DIR"); env && *env) return env;
  std::error_code ec;
  // If the link can't be read, ec is set and exe stays empty, so the loop below doesn't run and
  // the compiled-in path is returned.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  for (fs::path dir = exe.parent_path(); !ec && !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
    if (fs::is_directory(dir / "content", ec) && fs::exists(dir / "CMakeLists.txt", ec)) return (dir / "content").string();
  return PT_SOURCE_CONTENT_DIR;
}

// Returns the exit status as well as printing, so main can end with `return Fail(...)`.
int Fail(const std::string& message) {
  fmt::print(stderr, "puzzletrio-sfx: error: {}\n", message);
  return 2;
}

// A recipe file, a resource path ("Audio/Sfx/Coin") or one below Audio/ ("Sfx/Coin").
bool FindRecipe(const std::string& name, const fs::path& content, fs::path& out) {
  std::error_code ec;
  // The first match wins, and a file path as given comes before the content folder. For "Sfx/Coin"
  // the first candidate has no .json extension and is passed over, then content/Sfx/Coin.json is
  // tried, then content/Audio/Sfx/Coin.json. out is written only on a match.
  for (fs::path candidate : {fs::path(name), content / (name + ".json"), content / "Audio" / (name + ".json")})
    if (candidate.extension() == ".json" && fs::is_regular_file(candidate, ec)) return out = candidate, true;
  return false;
}

// Renders one recipe file; prints its errors and returns false when it is bad.
bool RenderFile(const fs::path& recipeFile, const fs::path& wavFile) {
  pt::synth::Recipe recipe;
  std::vector<pt::ContentError> errors;
  // A recipe that fails to load stops here, before any folder or WAV file is created.
  if (!pt::synth::LoadRecipeFile(recipeFile.string(), recipe, errors)) {
    for (auto& e : errors) fmt::print(stderr, "{}\n", e.ToString());
    return false;
  }
  auto samples = pt::synth::Render(recipe);
  std::string error;
  // A bare file name such as Coin.wav has an empty parent path, and there is then no folder to
  // create.
  if (!wavFile.parent_path().empty()) fs::create_directories(wavFile.parent_path());
  if (!pt::WriteFileAtomic(wavFile.string(), pt::synth::EncodeWav(samples, pt::synth::kSampleRate), error)) {
    fmt::print(stderr, "puzzletrio-sfx: error: {}: {}\n", wavFile.string(), error);
    return false;
  }
  // The cast keeps the division from truncating: half as many samples as the rate prints 0.500 s,
  // not 0.
  fmt::print("{}: {:.3f} s, {} samples at {} Hz, mono, 16-bit{}\n", wavFile.string(),
             static_cast<double>(samples.size()) / pt::synth::kSampleRate, samples.size(), pt::synth::kSampleRate,
             recipe.kind == pt::synth::Recipe::Kind::Music && recipe.music.loop ? ", loops" : "");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"puzzletrio-sfx: renders PuzzleTrio's sound recipes to WAV files."};
  // Exactly one subcommand must be given, so once the preview branch is passed, build is the one
  // that was chosen.
  cli.require_subcommand(1);
  std::string contentDir, name, output, outDir;
  cli.add_option("--content-dir", contentDir, "content folder (default: the one of this build)");
  auto* preview = cli.add_subcommand("preview", "render one recipe to a WAV file");
  preview->add_option("NAME", name, "recipe: resource path (Audio/Sfx/Coin), path below Audio/ (Sfx/Coin) or a .json file")
      ->required();
  preview->add_option("-o,--output", output, "WAV file to write (default: NAME's last part + .wav)");
  auto* build = cli.add_subcommand("build", "render every recipe under content/Audio/ into a folder");
  build->add_option("DIR", outDir, "output folder")->required();
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports --help as a ParseError with exit code 0; cli.exit prints the help text and
    // returns that code. Real usage errors give 2, like the other failures.
    if (e.get_exit_code() == 0) return cli.exit(e);
    fmt::print(stderr, "puzzletrio-sfx: error: {} (see --help)\n", e.what());
    return 2;
  }
  fs::path content = contentDir.empty() ? DefaultContentDir() : contentDir;

  if (*preview) {
    fs::path recipe;
    if (!FindRecipe(name, content, recipe))
      return Fail("no recipe '" + name + "' (looked for it as a file and under " + (content / "Audio").string() + ")");
    // The default name drops the recipe's folders: Audio/Sfx/Coin becomes Coin.wav in the working
    // directory.
    fs::path wav = output.empty() ? fs::path(recipe.stem().string() + ".wav") : fs::path(output);
    return RenderFile(recipe, wav) ? 0 : 2;
  }

  std::error_code ec;
  fs::path audio = content / "Audio";
  if (!fs::is_directory(audio, ec)) return Fail("no folder " + audio.string());
  std::vector<fs::path> recipes;
  for (auto it = fs::recursive_directory_iterator(audio, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") recipes.push_back(it->path());
  // Directory iteration order is unspecified; sorting keeps the order of rendering and messages
  // stable between runs.
  std::sort(recipes.begin(), recipes.end());
  int bad = 0;
  for (auto& r : recipes) {
    // With DIR "out", content/Audio/Sfx/Coin.json becomes out/Sfx/Coin.wav.
    fs::path wav = fs::path(outDir) / fs::relative(r, audio).replace_extension(".wav");
    // A failure is counted, whether in loading or in writing, and the remaining recipes are still
    // rendered. One failure is enough to make the exit status 2.
    if (!RenderFile(r, wav)) ++bad;
  }
  if (bad) return Fail(std::to_string(bad) + " of " + std::to_string(recipes.size()) + " recipes are bad");
  return 0;
}
