#pragma once
// SceneAnimCoverManager: every scene change inside the man game goes through
// loadScene(name). The cover closes ("start": its two halves slide in), the
// scene loads behind it, then the cover opens ("end") once a scene of that
// name has loaded. A second change asked for while one is under way is
// ignored; a scene that cannot be loaded opens the cover again and clears the
// change, so the next change is not blocked. Persistent; runs on real time,
// since a dialog may have frozen game time when the change was asked for.
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/ui/RectTransform.h"

namespace pt::man {

class SceneAnimCoverManager : public Singleton<SceneAnimCoverManager> {
 public:
  static constexpr const char* kClassName = "SceneAnimCoverManager";
  static constexpr const char* kTemplatePath = "Man/UI/SceneCover";
  static constexpr float kCloseSeconds = 0.35f, kOpenSeconds = 0.35f;
  static constexpr double kLoadTimeoutSeconds = 3.0;

  // The two halves of the cover; each slides over its own half of the screen.
  Ref<RectTransform> top, bottom;
  // Runs once, when the cover has closed and before the scene loads.
  std::function<void()> actionBeforeLoadScene;

  // The cover manager of the App, made from its template the first time.
  static SceneAnimCoverManager& Get(App& app);
  static void loadScene(App& app, const std::string& name) { Get(app).loadScene(name); }

  void loadScene(const std::string& name);
  bool changing() const { return changing_; }
  const std::string& sceneName() const { return sceneName_; }
  // 0 = open, 1 = closed.
  float coverAmount() const { return cover_; }

  void Update() override;
  void OnDestroy() override;

 protected:
  void OnAwake() override;

 private:
  enum class Phase { Open, Closing, Closed, Opening };
  void Trigger(Phase p);
  void Apply();
  void OnSceneLoaded(const std::string& name);

  Phase phase_ = Phase::Open;
  bool changing_ = false;
  std::string sceneName_;
  double phaseBegin_ = 0;
  float cover_ = 0;
  int listener_ = -1;
};

}  // namespace pt::man
