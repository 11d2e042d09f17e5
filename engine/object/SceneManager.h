#pragma once
// The scene table (build index and name -> scene template) and scene loading.
// LoadScene takes effect at the end of the frame; LoadSceneAsync builds the
// scene over several frames and reports a progress that stops at 0.9 while
// activation is held back.
//
// A background load, frame by frame (at the end of each frame, in Process):
//   - the first frame loads the scene's template and starts a SceneBuild;
//   - each frame builds a slice of its objects: headless runs a fixed number
//     (asyncObjectsPerFrame, so runs stay deterministic), windowed runs as many
//     as fit in asyncMillisecondsPerFrame (at least one);
//   - progress is 0.9 x the objects built / the objects of the scene, so it
//     rises with the work and holds at exactly 0.9 once everything is built;
//   - once built and allowed (allowSceneActivation), the old scene goes and the
//     built objects come in: Awake and OnEnable run then, once, in the usual
//     order; progress is 1, isDone() true, `completed` runs.
// The objects built ahead are detached: nothing finds, updates or draws them.
// Loading another scene (LoadScene or LoadSceneAsync) cancels a background load
// not yet activated: what it built is freed at once, its operation reports
// cancelled() and isDone() and never completes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pt {

class App;

struct SceneInfo {
  int buildIndex = -1;
  std::string name;
  std::string templatePath;  // a resource path, e.g. "Scenes/Demo"
};

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  // The load is over: its scene is active, or it was cancelled.
  bool isDone() const { return done_ || cancelled_; }
  // Another scene was loaded before this one was activated.
  bool cancelled() const { return cancelled_; }
  bool allowSceneActivation = true;
  // Runs once the scene is active.
  std::function<void()> completed;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  bool cancelled_ = false;
};

// A scene being built ahead of its activation (see the top of this file).
class SceneBuild {
 public:
  virtual ~SceneBuild() = default;
  // Builds objects while `more()` allows, asked before each one; returns the
  // fraction of the scene built (0..1, rising with the work).
  virtual float Step(const std::function<bool()>& more) = 0;
  // Builds what is left and puts the scene in (Awake/OnEnable run); false
  // when nothing could be built.
  virtual bool Activate() = 0;
};

class SceneManager {
 public:
  explicit SceneManager(App& app);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  void AddScene(int buildIndex, std::string name, std::string templatePath);
  const SceneInfo* Find(int buildIndex) const;
  const SceneInfo* Find(const std::string& name) const;
  int sceneCountInBuildSettings() const { return static_cast<int>(table_.size()); }
  const std::vector<SceneInfo>& table() const { return table_; }

  // The active scene (empty name and index -1 before the first load).
  const SceneInfo& activeScene() const { return active_; }

  // Both return false (and log) for a scene that is not in the table.
  bool LoadScene(int buildIndex);
  bool LoadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

  // Builds a scene's objects from its template; the content module sets it.
  using Builder = std::function<bool(App&, const SceneInfo&)>;
  void SetBuilder(Builder b) { builder_ = std::move(b); }
  // Starts a build of a scene in slices (null when its template is missing);
  // the content module sets it. Without one a background load builds the
  // whole scene at its activation.
  using SlicedBuilder = std::function<std::unique_ptr<SceneBuild>(App&, const SceneInfo&)>;
  void SetSlicedBuilder(SlicedBuilder b) { slicedBuilder_ = std::move(b); }
  // The slice of a background load built in one frame.
  int asyncObjectsPerFrame = 32;           // headless runs
  double asyncMillisecondsPerFrame = 4.0;  // windowed runs
  // Drops every background load not yet activated (see the top of this file);
  // the App calls it before its services go.
  void CancelAsyncLoads();
  // Listeners called after a scene was loaded (the usual sceneLoaded event).
  int AddSceneLoadedListener(std::function<void(const SceneInfo&)> f);
  void RemoveSceneLoadedListener(int id);

  bool loadPending() const { return pending_.has_value(); }
  // Driven by the App: once per frame after deferred destruction.
  void Process();

 private:
  struct AsyncLoad {
    SceneInfo scene;
    std::shared_ptr<AsyncOperation> op;
    std::unique_ptr<SceneBuild> build;
    bool started = false;  // the build was asked for (it may be null: no template)
    bool built = false;
  };
  std::shared_ptr<AsyncOperation> Async(const SceneInfo* s);
  // Unloads the active scene and builds `s` in its place: with `build` when
  // one was built ahead, else with the builder.
  void Activate(const SceneInfo& s, SceneBuild* build = nullptr);
  // Builds one frame's slice of the load; true once everything is built.
  bool BuildSlice(AsyncLoad& load);

  App& app_;
  std::vector<SceneInfo> table_;
  SceneInfo active_;
  std::optional<SceneInfo> pending_;
  std::vector<AsyncLoad> async_;
  Builder builder_;
  SlicedBuilder slicedBuilder_;
  std::vector<std::pair<int, std::function<void(const SceneInfo&)>>> loadedListeners_;
  int nextListener_ = 1;
};

}  // namespace pt
