#pragma once
// The manager of the DrawToPee play scene: builds the current level as soon as
// the scene is running.
#include "toilet/manager/GameManager.h"

namespace pt::toilet {

class DrawToPeeManager : public Singleton<DrawToPeeManager> {
 public:
  static constexpr const char* kClassName = "DrawToPeeManager";
  // The controller of the level now built (none when its template is missing).
  Ref<LevelControllerBase> levelController;

  void Start() override;
};

}  // namespace pt::toilet
