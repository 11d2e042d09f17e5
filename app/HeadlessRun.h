#pragma once
// Running the game from the command line: the options, and the run itself
// (window or headless), shared by main() and the end-to-end tests.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pt {

struct Screenshot {
  std::int64_t frame = 0;
  std::string path;
};

struct RunOptions {
  bool headless = false;
  bool demo = false;
  bool checkContent = false;
  bool mute = false;
  bool developer = false;
  bool physicsDebug = false;
  bool keepLog = false;  // --log: the loading scene does not switch the log off
  bool drawAllFrames = false;  // --draw-all-frames: headless runs rasterize every frame
  std::string dataDir;
  std::string contentDir;
  std::string scene;
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  std::string inputScript;
  std::string tracePath;
  std::vector<Screenshot> screenshots;
  std::uint64_t seed = 1;
  std::string channel;  // platform back end (a ChannelType name); "" = settings file or NoAd
  int width = 540, height = 960;
  // --preview-skeleton NAME [--anim A] [--skin S] [--out PNG]: draw a strip of frames and exit.
  std::string previewSkeleton, previewAnim, previewSkin, previewOut;

  // --validate-levels [MODE]: play every level's solution and exit (app/LevelValidator.h).
  bool validateLevels = false;
  std::string validateMode;  // "" = every mode with a validator
  int jobs = 1;              // --jobs: levels validated at once (0 = one per usable core)
};

// The default player data folder: $XDG_DATA_HOME/puzzletrio, else ~/.local/share/puzzletrio.
std::string DefaultDataDir();
// The content folder: $PT_CONTENT_DIR, else next to the executable's build tree, else the source tree.
std::string DefaultContentDir(const char* argv0);

// Parses the command line. Returns an exit code when the program should stop
// (0 after --help or --version, 2 on a bad command line with one error line
// printed), or nothing to go on.
std::optional<int> ParseCommandLine(int argc, char** argv, RunOptions& out);

// Runs the game; returns the process exit code. Bad files named on the
// command line give one error line and 2.
int RunGame(const RunOptions& options);

}  // namespace pt
