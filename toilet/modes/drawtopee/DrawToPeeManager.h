#pragma once
// The manager of the DrawToPee play scene: builds the current level as soon as
// the scene is running.
#include "toilet/manager/GameManager.h"
#include "toilet/manager/ModeManager.h"

namespace pt::toilet {

class DrawToPeeManager : public Singleton<DrawToPeeManager, ModeManager> {
 public:
  static constexpr const char* kClassName = "DrawToPeeManager";

  toilet::eMode mode() const override { return toilet::eMode::DrawToPee; }
  void Start() override;
};

}  // namespace pt::toilet
