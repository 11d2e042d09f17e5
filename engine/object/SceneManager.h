#pragma once
// The scene table (build index and name -> scene template) and scene loading.
// LoadScene takes effect at the end of the frame; LoadSceneAsync reports a
// progress that stops at 0.9 while activation is held back.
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
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  // Runs once the scene is active.
  std::function<void()> completed;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  explicit SceneManager(App& app) : app_(app) {}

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
  // Listeners called after a scene was loaded (the usual sceneLoaded event).
  int AddSceneLoadedListener(std::function<void(const SceneInfo&)> f);
  void RemoveSceneLoadedListener(int id);

  bool loadPending() const { return pending_.has_value(); }
  // Driven by the App: once per frame after deferred destruction.
  void Process();

 private:
  std::shared_ptr<AsyncOperation> Async(const SceneInfo* s);
  void Activate(const SceneInfo& s);

  App& app_;
  std::vector<SceneInfo> table_;
  SceneInfo active_;
  std::optional<SceneInfo> pending_;
  struct AsyncLoad {
    SceneInfo scene;
    std::shared_ptr<AsyncOperation> op;
  };
  std::vector<AsyncLoad> async_;
  Builder builder_;
  std::vector<std::pair<int, std::function<void(const SceneInfo&)>>> loadedListeners_;
  int nextListener_ = 1;
};

}  // namespace pt
