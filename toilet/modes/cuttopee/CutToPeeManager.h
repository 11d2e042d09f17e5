#pragma once
// The manager of the CutToPee play scene: builds the level when the scene
// runs, answers the countdown request with the mode's 11 seconds, starts the
// run when a start area fires, and ends each level once, as a win or a loss.
#include "core/Core.h"
#include "toilet/Events.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/ModeManager.h"
#include "toilet/modes/cuttopee/CutToPee.h"

namespace pt::toilet {

class CutToPeeManager : public Singleton<CutToPeeManager, ModeManager>, public IClientEventListener {
 public:
  static constexpr const char* kClassName = "CutToPeeManager";
  static constexpr int kSeconds = 11;          // every CutToPee level's countdown
  static constexpr float kMenuDelay = 2.0f;    // from the end of a level to its menu
  static constexpr float kGoalSeatX = 0.15f;   // where the character sits on the goal
  static constexpr float kGoalSeatY = -0.1f;

  Ref<CutToPee::LevelController> currentLevel;
  Ref<Cutter> cutter;
  // Armed when the run starts and by every end-of-game event; the win or
  // lose sequence clears it.
  bool endGame = false;
  // The level in play has had its end (won or lost); a level ends once.
  bool levelEnded = false;

  toilet::eMode mode() const override { return toilet::eMode::CutToPee; }
  void OnStartLevel(GameObject* level, bool isNewLevel) override;
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;

  // A start area fired: the character runs.
  void StartMove();
  // The events::EndGame listener.
  void EndGame();
  void Win();
  void Lose();

  void Start() override;
  void OnDestroy() override;

 private:
  static Seq EndSequence(App& app, bool won);
  bool registered_ = false;
  SeqId ending_ = 0;  // the end sequence of the level in play, if it has ended
};

}  // namespace pt::toilet
