#pragma once
// The dog game's central manager, living from the "Gameplay" scene until the
// player leaves the dog game (DestroyItem3): the current level, built from
// "Level/Level" + n through the dog game's object pool and replaced as a
// whole, scene changes by name, and the dog game's sound manager under it.
#include <functional>
#include <string>
#include <string_view>

#include "core/events/EventManager.h"
#include "dog/manager/LevelBase2.h"
#include "dog/manager/Singleton2.h"
#include "engine/object/Layers.h"
#include "engine/render/LineRenderer.h"

namespace pt::dog {

class GameManager2 : public Singleton2<GameManager2>, public IClientEventListener {
 public:
  static constexpr const char* kClassName = "GameManager2";
  static constexpr int MAX_LEVEL = 50;
  static constexpr float CAMERA_SIZE_LEVEL = 2.6f;
  static constexpr const char* kLevelPrefix = "Level/Level";

  Ref<LevelBase2> currentLevel;
  int scoreLevel = 0;
  bool canControlUI = false;  // the HUD's buttons are taken
  bool isNewLevel = false;
  bool playingToGetEnoughStar = false;
  // The scene's two lines: the stroke being drawn (its object also carries
  // the line's body and takes the segment colliders as children) and the
  // line shown where the stroke is blocked. They outlive the levels.
  Ref<LineRenderer> lineRenderer, invalidLineRenderer;
  // Areas no stroke may start in or cross; the layer of the drawn line (what
  // bees look through); what fans blow.
  LayerMask layerBlockLine, layerLine, layerMaskFan;

  // "Level/Level" + n.
  static std::string LevelPath(int n) { return kLevelPrefix + std::to_string(n); }

  // Replaces the current level: the profile's numbered level (a custom level
  // is built from its record by the custom-level code, not in this build yet:
  // none is built and a log line says so). A missing template leaves no level.
  LevelBase2* LoadLevel();
  void RecycleLevel();
  // LoadLevel with the HUD's controls taken again.
  void ReplayLevel();
  // Loads a dog scene by name in the background and shows it once built.
  void LoadScene(const std::string& name, std::function<void()> event = {});
  // Opens the editor scene.
  void LoadEditor();
  // Leaves for the toilet game: DestroyItem3 a second later, its loading scene at once.
  void BackToHub();

  // A fresh object from a template through the dog game's pool (none for an
  // empty path or a missing resource).
  GameObject* CreateFromPath(std::string_view path, Transform* parent = nullptr);
  bool LoadAsset(std::string_view path) const;

  void Start() override;
  void OnDestroy() override;
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;

 private:
  bool registered_ = false;
};

}  // namespace pt::dog
