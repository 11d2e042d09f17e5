#include "app/LevelValidator.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Display.h"
#include "app/Modules.h"
#include "app/Scenes.h"
#include "core/Core.h"
#include "engine/input/InputScript.h"
#include "engine/object/App.h"
#include "platform/GameSetting.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/RemoteConfig.h"
#include "toilet/modes/drawtopee/DrawToPee.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/Events.h"

namespace pt {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
constexpr int kStrokeGapFrames = 5;  // frames between one stroke's release and the next press
}  // namespace

// The input script of the strokes, one drag each, starting at `first`.
std::string StrokeScript(const std::vector<SolutionStroke>& strokes, std::int64_t first) {
  std::string text;
  std::int64_t frame = first;
  for (const auto& s : strokes) {
    json via = json::array();
    for (std::size_t i = 1; i + 1 < s.points.size(); ++i) via.push_back({s.points[i].x, s.points[i].y});
    json drag = {{"frame", frame}, {"type", "drag"}, {"space", "world"}, {"frames", s.frames},
                 {"from", {s.points.front().x, s.points.front().y}}, {"to", {s.points.back().x, s.points.back().y}},
                 {"via", via}};
    text += drag.dump() + "\n";
    frame += s.frames + 1 + kStrokeGapFrames;
  }
  return text;
}


namespace {
constexpr int kStartFrames = 10;   // the play scene loads and the level starts
constexpr double kFrameTime = 1.0 / 60.0;

double SecondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}
}  // namespace

LevelPlayResult PlayDrawToPee(const std::string& contentDir, int number, const std::vector<SolutionStroke>& strokes,
                              const LevelPlayOptions& options) {
  auto started = std::chrono::steady_clock::now();
  LevelPlayResult r;
  AppConfig config;
  config.headless = true;
  config.mute = true;
  config.logToStderr = false;
  config.contentDir = contentDir;
  config.dataDir = "";
  App app(config);
  InstallModules(app);
  InstallScenes(app);
  if (!options.drawAllFrames) SkipUnseenFrames(app);
  if (options.configure) options.configure(app);
  PlaceGameSetting(app);
  toilet::UserConfig::Instance(app).Init();
  auto& remote = toilet::RemoteConfig::Instance(app);
  remote.SetLevelDatas(json{{"levels", {{{"level", 1}, {"mode", 0}, {"template", number}}}}}.dump());
  if (!remote.LoadLevelData()) return r.error = "the one-level list was not taken", r;
  toilet::UserConfig::Instance(app).SetCurLevel(1);
  toilet::GameManager::Instance(app);
  auto& bus = app.GetService<GameEventBus>();
  double levelStart = 0;
  bus.StartListening(toilet::events::EndGame, nullptr, [&] {
    r.endings.push_back(bus.GetDataBool(toilet::events::EndGame));
    if (r.endedAfter < 0) r.endedAfter = app.time().timeAsDouble() - levelStart;
  });
  if (!app.scenes().LoadScene(static_cast<int>(toilet::eMode::DrawToPee) + 2))
    return r.error = "the DrawToPee play scene is missing", r;
  app.RunFrames(3);
  auto* level = app.FindObjectOfType<toilet::DrawToPee::LevelController>();
  if (!level) return r.error = "the template built no DrawToPee.LevelController", r;
  r.built = true;
  r.characters = static_cast<int>(app.FindObjectsOfType<toilet::DrawToPee::CharacterController>().size());
  r.timeLimit = level->timePlay + 3;
  levelStart = app.time().timeAsDouble();

  std::vector<ScriptEvent> events;
  std::string err;
  if (!ParseInputScript(StrokeScript(strokes, app.time().frameCount() + kStartFrames), events, err))
    return r.error = "solution strokes: " + err, r;
  app.AddService<InputScriptPlayer>(std::move(events));
  r.setupSeconds = SecondsSince(started);
  auto playing = std::chrono::steady_clock::now();
  std::int64_t firstFrame = app.time().frameCount();
  // The countdown's own end is the in-level menu's; here the limit is checked
  // on the clock, with a second to spare for the end of the run to show.
  auto limit = static_cast<int>((r.timeLimit + 1) / kFrameTime);
  app.RunUntil([&] { return !r.endings.empty(); }, limit);
  r.playFrames = app.time().frameCount() - firstFrame;
  r.playSeconds = SecondsSince(playing);
  return r;
}

namespace {

int TemplateNumber(const fs::path& file) {
  std::string stem = file.stem().string();
  if (stem.rfind("Level", 0) != 0 || stem.size() == 5) return -1;
  std::string digits = stem.substr(5);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
  return std::stoi(digits);
}

// Validates level `n`: its line goes into `text`; true when it passed.
bool ValidateDrawToPeeLevel(const std::string& contentDir, int n, std::string& text) {
  fs::path solutions = fs::path(contentDir) / "Solutions" / "DrawToPee";
  std::string name = fmt::format("DrawToPee/Level{}", n);
  auto fail = [&](const std::string& why) {
    text += name + ": FAIL " + why + "\n";
    return false;
  };
  fs::path file = solutions / fmt::format("Level{}.json", n);
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("no solution file " + file.string());
  std::stringstream content;
  content << in.rdbuf();
  LevelSolution solution;
  std::string error;
  if (!ParseLevelSolution(content.str(), file.string(), solution, error)) return fail(error);
  LevelPlayResult win = PlayDrawToPee(contentDir, n, solution.strokes);
  if (!win.error.empty()) return fail(win.error);
  if (win.endings.empty() || !win.endings.front())
    return fail(win.endings.empty() ? fmt::format("the solution did not end the level within {} s", win.timeLimit)
                                    : "the solution lost the level");
  if (win.endedAfter > win.timeLimit)
    return fail(fmt::format("won after {:.1f} s, over the {} s limit", win.endedAfter, win.timeLimit));
  std::string crossingNote;
  if (win.characters >= 2) {
    if (solution.crossing.empty())
      return fail(file.string() + ": crossing: a level with two or more characters needs crossing strokes");
    LevelPlayResult cross = PlayDrawToPee(contentDir, n, solution.crossing);
    if (!cross.error.empty() || cross.endings.empty() || cross.endings.front())
      return fail(!cross.error.empty() ? cross.error : "crossing paths did not lose the level");
    crossingNote = fmt::format(", crossing lost after {:.1f} s", cross.endedAfter);
  }
  text += fmt::format("{}: ok, won after {:.1f} s of {} s ({} character{}){}\n", name, win.endedAfter, win.timeLimit,
                      win.characters, win.characters == 1 ? "" : "s", crossingNote);
  return true;
}

struct LevelOutcome {
  std::string text;
  bool passed = false;
};

// Runs `validate` for every level in child processes, `jobs` at a time. A
// child writes its lines into a pipe and exits 0 (passed) or 1 (failed); one
// that ends otherwise fails its level with the reason.
void ValidateInChildren(const std::vector<int>& numbers, int jobs,
                        const std::function<bool(int, std::string&)>& validate, const std::string& mode,
                        std::ostream& out, std::vector<LevelOutcome>& outcomes) {
  struct Child {
    std::size_t index;
    pid_t pid;
    int fd;
  };
  std::vector<Child> running;
  std::size_t next = 0, printed = 0;
  std::vector<bool> finished(numbers.size(), false);
  auto flushInOrder = [&] {
    for (; printed < numbers.size() && finished[printed]; ++printed) out << outcomes[printed].text;
    out.flush();
  };
  auto failLevel = [&](std::size_t i, const std::string& why) {
    outcomes[i].text += fmt::format("{}/Level{}: FAIL {}\n", mode, numbers[i], why);
    outcomes[i].passed = false;
  };
  while (next < numbers.size() || !running.empty()) {
    while (next < numbers.size() && static_cast<int>(running.size()) < jobs) {
      std::size_t i = next++;
      int fds[2];
      if (pipe(fds) != 0) {
        failLevel(i, std::string("cannot start a validator process: ") + std::strerror(errno));
        finished[i] = true;
        continue;
      }
      // Nothing buffered may be written twice, by the parent and by a child.
      out.flush();
      std::fflush(nullptr);
      pid_t pid = fork();
      if (pid == 0) {
        close(fds[0]);
        std::string text;
        bool passed = false;
        try {
          passed = validate(numbers[i], text);
        } catch (const std::exception& e) {
          text += fmt::format("{}/Level{}: FAIL {}\n", mode, numbers[i], e.what());
        }
        for (std::size_t done = 0; done < text.size();) {
          ssize_t n = write(fds[1], text.data() + done, text.size() - done);
          if (n <= 0 && errno != EINTR) _exit(3);
          if (n > 0) done += static_cast<std::size_t>(n);
        }
        _exit(passed ? 0 : 1);
      }
      close(fds[1]);
      if (pid < 0) {
        close(fds[0]);
        failLevel(i, std::string("cannot start a validator process: ") + std::strerror(errno));
        finished[i] = true;
        continue;
      }
      running.push_back({i, pid, fds[0]});
    }
    if (running.empty()) break;
    std::vector<pollfd> polls;
    for (auto& c : running) polls.push_back({c.fd, POLLIN, 0});
    if (poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) break;
    for (std::size_t k = running.size(); k-- > 0;) {
      if (!(polls[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Child c = running[k];
      char buffer[4096];
      ssize_t n = read(c.fd, buffer, sizeof buffer);
      if (n > 0) {
        outcomes[c.index].text.append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      close(c.fd);
      int status = 0;
      while (waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
      }
      if (WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1)) {
        outcomes[c.index].passed = WEXITSTATUS(status) == 0;
      } else if (WIFSIGNALED(status)) {
        failLevel(c.index, fmt::format("the validator process was killed by signal {} ({})", WTERMSIG(status),
                                       strsignal(WTERMSIG(status))));
      } else {
        failLevel(c.index, fmt::format("the validator process exited with code {}", WEXITSTATUS(status)));
      }
      finished[c.index] = true;
      running.erase(running.begin() + static_cast<long>(k));
    }
    flushInOrder();
  }
  flushInOrder();
}

// One line per level; returns the number of failed levels, counting into `passed`.
int ValidateDrawToPee(const std::string& contentDir, std::ostream& out, int& passed, int jobs) {
  fs::path levels = fs::path(contentDir) / "Levels" / "DrawToPee";
  std::vector<int> numbers;
  std::error_code ec;
  if (fs::is_directory(levels, ec))
    for (const auto& e : fs::directory_iterator(levels, ec))
      if (e.path().extension() == ".json" && TemplateNumber(e.path()) > 0) numbers.push_back(TemplateNumber(e.path()));
  std::sort(numbers.begin(), numbers.end());
  auto validate = [&](int n, std::string& text) { return ValidateDrawToPeeLevel(contentDir, n, text); };
  std::vector<LevelOutcome> outcomes(numbers.size());
  if (jobs <= 1) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      outcomes[i].passed = validate(numbers[i], outcomes[i].text);
      out << outcomes[i].text;
    }
  } else {
    ValidateInChildren(numbers, jobs, validate, "DrawToPee", out, outcomes);
  }
  int failed = 0;
  for (auto& o : outcomes) (o.passed ? passed : failed) += 1;
  return failed;
}

}  // namespace

int ValidateLevels(const std::string& contentDir, const std::string& mode, std::ostream& out,
                   const ValidateOptions& options) {
  if (!mode.empty() && mode != "DrawToPee") {
    out << "--validate-levels: no validator for mode '" << mode << "' (known: DrawToPee)\n";
    return 2;
  }
  int passed = 0;
  int failed = ValidateDrawToPee(contentDir, out, passed, options.jobs);
  out << fmt::format("level validation: {} passed, {} failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}

}  // namespace pt
