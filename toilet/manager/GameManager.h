#pragma once
// The toilet game's central manager: the mode of the current level, building
// the level from its template and removing it, loading by resource path, and
// switching scenes behind the fade.
#include <functional>
#include <string>
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/object/Layers.h"
#include "toilet/manager/LevelConfig.h"
#include "toilet/manager/ModeManager.h"
#include "toilet/manager/Singleton.h"

namespace pt::toilet {

class GameManager : public Singleton<GameManager> {
 public:
  static constexpr const char* kClassName = "GameManager";
  static constexpr int MAX_LEVEL = 53;
  static constexpr float CAMERA_SIZE_LEVEL = 2.6f;

  bool canControl = false;
  toilet::eMode eMode = toilet::eMode::DrawToPee;
  toilet::eTypeSex eTypeSex = toilet::eTypeSex::Male;
  Ref<GameObject> currentLevel;
  LayerMask layerCharacter, layerBlockLine, layerToilet;
  float startTime = 0;

  // Emits "LoadLevel5", replaces the level object with the current level's
  // template and restores the progress pointer after a try level.
  GameObject* LoadLevel();
  void RecycleLevel();
  // A fresh copy of the template at the origin with no parent (none for an
  // empty or missing path).
  GameObject* InstantiateTemplate(std::string_view path);
  bool LoadAsset(std::string_view path) const;
  // Fades the screen, then loads the scene; `event` runs once the fade covers it.
  void LoadScene(int buildIndex, std::function<void()> event = {});
  // Loads at once, without the fade.
  void LoadScene2(int buildIndex);

  // The level list (RemoteConfig's, filled by its LoadLevelData).
  static LevelConfig& Levels(App& app);
  // The mode of `level` in the level list; DrawToPee for a level outside it.
  static toilet::eMode ModeOfLevel(App& app, int level);

  void Start() override;

 private:
  friend class FadeMenu;
  static Seq LoadSceneSequence(App& app, int buildIndex);
};

}  // namespace pt::toilet
