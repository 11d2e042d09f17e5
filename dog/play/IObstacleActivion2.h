#pragma once
// What a level obstacle does at the three moments of a level: when the level
// starts, when the drawing ends and the level comes alive, and when the level
// has ended (won or lost). The level controller calls it on its bosses.

namespace pt::dog {

class IObstacleActivion2 {
 public:
  virtual ~IObstacleActivion2() = default;
  virtual void OnStart() = 0;
  virtual void Move() = 0;
  virtual void StopMove() = 0;
};

}  // namespace pt::dog
