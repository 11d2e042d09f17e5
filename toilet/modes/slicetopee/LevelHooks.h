#pragma once
// What a SliceToPee character needs from the level side, and the props it
// calls into. The level manager derives from LevelHooks (it is that class's
// component base) and fills its two masks from the scene; props that act on a
// character derive from the small interfaces below, so a character reaches
// them with GetComponent<IGoalFlag>() and the like without knowing the class.
#include <functional>

#include "engine/object/App.h"
#include "engine/object/Component.h"
#include "engine/object/Layers.h"
#include "toilet/manager/ModeManager.h"

namespace pt::toilet::SliceToPee {

class PrisonMovement;

// The running level: the manager of the mode's scene (a mode manager, so
// the menus reach it like the other modes').
//
//   class SliceToPeeManager : public Singleton<SliceToPeeManager, SliceToPee::LevelHooks> { ... };
class LevelHooks : public ModeManager {
 public:
  toilet::eMode mode() const override { return toilet::eMode::SliceToPee; }

  LayerMask obstacleLayer;   // ground and walls: the ground, slope and wall probes
  LayerMask characterLayer;  // characters: the probes that stop a walker behind another
  int characterHasPee = 0;   // characters that reached a toilet in this level

  // The character leaves play (it died, or a goal flag took it). With
  // `checkLose`, an empty list loses the level.
  virtual void RemoveCharacter(PrisonMovement& character, bool checkLose) = 0;
  // A character lost (its own time ran out, the countdown, a prisoner left
  // alone): the level is lost. The level ends once, whoever asks and how
  // often; it owns the lose menu and the failure count.
  virtual void LoseGame() = 0;
};

// The live level, or null when the scene has none (a test of a lone
// character, a level opened outside its scene): characters then skip the
// calls and use empty masks.
LevelHooks* FindLevelHooks(App& app);

// A prop that changes a character's way when the character walks into it.
class ITriggerEnter {
 public:
  virtual ~ITriggerEnter() = default;
  virtual void OnTriggerEnterWithPlayer(PrisonMovement& player) = 0;
};

// A goal (door or toilet): it checks the character's sex, places it and calls
// its WinPee() or Dance().
class IGoalFlag {
 public:
  virtual ~IGoalFlag() = default;
  virtual void InteractCharacter(PrisonMovement& character) = 0;
};

// A box that breaks when a character stands on it, touches it or finds it
// with a probe. Break() must be safe to call more than once.
class IBoxBreak {
 public:
  virtual ~IBoxBreak() = default;
  virtual void Break() = 0;
};

// A box that kills the character whose collision with it begins.
class IBoxDamage {
 public:
  virtual ~IBoxDamage() = default;
};

// A waiter the character punches: after `delay` seconds the waiter runs
// `callback`, then dies. The callback may find the character gone.
class IWaiter {
 public:
  virtual ~IWaiter() = default;
  virtual void Die(float delay, std::function<void()> callback) = 0;
};

}  // namespace pt::toilet::SliceToPee
