#pragma once
// ModeManager: the base of each play mode's scene manager (DrawToPee,
// CutToPee, SliceToPee). The HUD and the end menus build levels again in the
// running play scene; they reach the mode through this base, so the menus
// never depend on a mode.
#include "engine/object/App.h"
#include "toilet/manager/LevelConfig.h"

namespace pt::toilet {

// What every mode's level controller tells the manager about its level.
class LevelControllerBase : public Component {
 public:
  toilet::eTypeSex eTypeSex = toilet::eTypeSex::Male;
  // Shows the level's hint drawing (bought with a rewarded video).
  virtual void ActiveHint(bool) {}
};

// When its play scene starts, a mode's manager builds the current level and
// opens the in-level menu itself; a menu that loads the scene leaves both to it.
class ModeManager : public Component {
 public:
  // The controller of the level now built (none when its template is missing).
  Ref<LevelControllerBase> levelController;
  // False when the level built is a replay of the one before it.
  bool isNewLevel = true;

  // The mode this scene plays.
  virtual toilet::eMode mode() const = 0;
  // A menu has built `level` in this scene: a replay (isNewLevel false) or
  // another level (true). The base takes the level's controller.
  virtual void OnStartLevel(GameObject* level, bool isNewLevel);

  // The running scene's manager when it plays `mode`, else none.
  static ModeManager* Current(App& app, toilet::eMode mode);
  // The running scene's manager, whatever its mode.
  static ModeManager* Current(App& app);
};

}  // namespace pt::toilet
