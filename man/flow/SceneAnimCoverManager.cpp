/*
 * Runs the cover as a small state machine: loadScene starts Closing, Update moves the cover by
 * elapsed time, and at full cover it asks for the scene. The scene's arrival, a refused load or a
 * timeout then starts Opening, and changing_ stays true from the request until one of these.
 * Update ends in Apply, which turns cover_ into positions and visibility.
 */
#include "man/flow/SceneAnimCoverManager.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/object/SceneManager.h"

namespace pt::man {

// Tries the existing manager, then the template, and falls back to Instance when the template
// gives no such component.
SceneAnimCoverManager& SceneAnimCoverManager::Get(App& app) {
  if (auto* found = Find(app)) return *found;
  if (GameObject* go = Instantiate(app, kTemplatePath))
    if (go->GetComponent<SceneAnimCoverManager>()) return *Find(app);
  return Instance(app);
}

void SceneAnimCoverManager::OnAwake() {
  listener_ = app().scenes().AddSceneLoadedListener([this](const SceneInfo& s) { OnSceneLoaded(s.name); });
  Apply();
}

// The listener captures this, so it must not outlive the component.
void SceneAnimCoverManager::OnDestroy() {
  if (listener_ >= 0) app().scenes().RemoveSceneLoadedListener(listener_);
  listener_ = -1;
}

void SceneAnimCoverManager::loadScene(const std::string& name) {
  if (changing_) return;
  changing_ = true;
  sceneName_ = name;
  Trigger(Phase::Closing);
}

void SceneAnimCoverManager::Trigger(Phase p) {
  phase_ = p;
  phaseBegin_ = app().time().unscaledTimeAsDouble();
}

void SceneAnimCoverManager::OnSceneLoaded(const std::string& name) {
  if (!changing_ || name != sceneName_) return;
  changing_ = false;
  Trigger(Phase::Opening);
}

void SceneAnimCoverManager::Update() {
  double t = app().time().unscaledTimeAsDouble() - phaseBegin_;
  switch (phase_) {
    case Phase::Open: cover_ = 0; break;
    case Phase::Closing:
      cover_ = std::clamp(static_cast<float>(t / kCloseSeconds), 0.0f, 1.0f);
      if (cover_ >= 1) {
        // Set before LoadScene, so an Opening started by OnSceneLoaded during that call is not
        // overwritten. phaseBegin_ is not reset, so the 3 s timeout includes the 0.35 s of closing
        // and leaves about 2.65 s for the load.
        phase_ = Phase::Closed;
        if (auto action = std::move(actionBeforeLoadScene)) {
          // Cleared before the action runs, so an action that sets a new one does not lose it.
          actionBeforeLoadScene = nullptr;
          action();
        }
        app().time().SetTimeScale(1);
        if (!app().scenes().LoadScene(sceneName_)) {
          app().log().Error("man game: scene '{}' cannot be loaded; the cover opens again", sceneName_);
          changing_ = false;
          Trigger(Phase::Opening);
        }
      }
      break;
    case Phase::Closed:
      cover_ = 1;
      // A scene that was accepted but never came up (its template failed) must not hold every later change.
      if (changing_ && t > kLoadTimeoutSeconds) {
        app().log().Error("man game: scene '{}' did not load; the cover opens again", sceneName_);
        changing_ = false;
        Trigger(Phase::Opening);
      }
      break;
    case Phase::Opening:
      cover_ = 1 - std::clamp(static_cast<float>(t / kOpenSeconds), 0.0f, 1.0f);
      if (cover_ <= 0) phase_ = Phase::Open;
      break;
  }
  Apply();
}

void SceneAnimCoverManager::Apply() {
  // Each half is as tall as half the reference canvas and rests off screen when open.
  constexpr float kHalf = 960;
  // Smooths the start and end of the slide: cover_ 0.25 gives 0.15625, which puts the halves 810
  // units from their closed place.
  float eased = cover_ * cover_ * (3 - 2 * cover_);
  if (top) top->SetAnchoredPosition({0, kHalf * (1 - eased)});
  if (bottom) bottom->SetAnchoredPosition({0, -kHalf * (1 - eased)});
  bool show = cover_ > 0;
  if (top && top->gameObject()->activeSelf() != show) top->gameObject()->SetActive(show);
  if (bottom && bottom->gameObject()->activeSelf() != show) bottom->gameObject()->SetActive(show);
}

}  // namespace pt::man
