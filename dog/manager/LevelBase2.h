#pragma once
// The root of a dog-game level: what the game manager holds as its current
// level and tears down as a whole. The level controller (drawing, bees,
// scoring) builds on it; the stand-in level of the frame does too.
#include "engine/object/Component.h"

namespace pt::dog {

class LevelBase2 : public Component {
 public:
  // Seconds between two interstitial requests while a level lives.
  static constexpr float kIntersSeconds = 30;
  // The interstitial timer: it runs through drawing, falling and the end
  // menus, as long as the level exists.
  float isShowInters = 0;
  bool isEnd = false;
  float startTime = 0;

  void Start() override;
  void Update() override;
  // Removes the level object (and what the level spawned, in the controller).
  virtual void DestroyLevel();
  // Stops the level's bees where they are (the lose menu opens over them);
  // a level without bees has nothing to stop.
  virtual void StopBees() {}
  // Shows or hides the level's hint (the hint button's reward); a level without one ignores it.
  virtual void ActiveHint(bool) {}
  // The stars the level's line earns (0..3).
  virtual int CalculateScore() const { return 3; }
  // A dog of the level is already dead: a sting in the countdown's last frame
  // spoils the win.
  virtual bool AnyDogDead() const { return false; }
  float GetTimePlayed() const;
};

}  // namespace pt::dog
