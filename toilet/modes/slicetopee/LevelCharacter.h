#pragma once
// What the SliceToPee level side needs of a walking character: where it is,
// which goals it may take, whether it is a prisoner, and the reactions the
// manager, the goal flags and the bombs ask of it. The walking character
// (PrisonMovement) implements it; the level side never depends on how a
// character walks.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "toilet/manager/LevelConfig.h"

namespace pt::toilet::SliceToPee {

// The direction a level's characters walk in; orders the manager's list.
enum class eDirection { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

class LevelCharacter : public Component {
 public:
  // directionInput of a prisoner: it waits to be rescued and does not walk.
  static constexpr float kPrisoner = -2;

  float directionInput = 1;  // 1 right, -1 left, 0 standing, kPrisoner
  toilet::eTypeSex eTypeSex = toilet::eTypeSex::Male;
  Ref<Transform> anchorBomb;  // where a carried bomb sits
  bool isCarrying = false;    // carries a bomb now

  bool isPrisoner() const { return directionInput == kPrisoner; }

  // Loses after `delay` seconds (the camera passed to it while a prisoner).
  virtual void Lose(float delay) = 0;
  // Reached a toilet flag / a door flag.
  virtual void WinPee() = 0;
  virtual void Dance() = 0;
  // A bomb was attached to / went off on this character.
  virtual void CarryBomb() = 0;
  virtual void ExitBomb() = 0;
  // Killed by a hazard (a laser).
  virtual void Die() = 0;
};

}  // namespace pt::toilet::SliceToPee
