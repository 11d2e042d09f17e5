#pragma once
// The manager of the SliceToPee play scene: the finger's digging, the list of
// the level's characters (ordered by the walking direction; its last entry is
// the camera target), and the one end of each level, won or lost.
#include <vector>

#include "core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "toilet/Events.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/ModeManager.h"
#include "toilet/modes/slicetopee/LevelProps.h"

namespace pt::toilet {

class SliceToPeeManager : public Singleton<SliceToPeeManager, SliceToPee::LevelHooks>, public IClientEventListener {
 public:
  static constexpr const char* kClassName = "SliceToPeeManager";
  static constexpr int kDigVibrationMs = 80;
  static constexpr float kDigSoundGap = 0.25f;  // "Digging" again at most this often
  static constexpr float kWinMenuDelay = 0.5f;
  static constexpr float kLoseMenuDelay = 1.0f;
  static constexpr float kPeeDelay = 0.2f;
  static constexpr float kPrisonerLoseDelay = 1.0f;

  std::vector<Ref<SliceToPee::PrisonMovement>> characters;  // in play, ordered by currentTriggerMovement
  SliceToPee::eDirection currentTriggerMovement = SliceToPee::eDirection::Right;
  Ref<ParticleSystem> sliceVFX;
  LayerMask layerGround;  // the diggable ground (obstacleLayer, characterLayer: LevelHooks)
  Ref<SliceToPee::LevelController> currentLevel;
  float size = 2;          // radius of the test for ground under the finger
  float digRadius = 0.4f;  // radius of the ground removed under the finger each frame
  bool startPlayGame = false;

  void OnStartLevel(GameObject* level, bool isNewLevel) override;
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;

  // Inserts `character` in the order of currentTriggerMovement (equal
  // coordinates after those listed). Missing or listed characters are ignored.
  void AddCharacter(SliceToPee::PrisonMovement* character);
  // Removes `character`; true when it was listed. Only a real removal that
  // empties the list loses (with checkLose).
  bool RemoveCharacter(SliceToPee::PrisonMovement* character, bool checkLose);
  void RemoveCharacter(SliceToPee::PrisonMovement& character, bool checkLose) override {
    RemoveCharacter(&character, checkLose);
  }
  // The last live entry: the character furthest ahead; null when none.
  SliceToPee::PrisonMovement* GetCharacterTarget();
  void ResetTargetCamera();
  // Each ends the level once; the first of them wins the level's end.
  void WinGame();
  void LoseGame() override;
  bool levelEnded() const { return levelEnded_; }
  bool won() const { return won_; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Dig();
  void OnEndGame();
  void PruneCharacters();
  static Seq WinSequence(App& app);
  static Seq LoseSequence(App& app);
  bool registered_ = false;
  bool levelEnded_ = false;
  bool won_ = false;
  float lastDigSound_ = -1e9f;
  SeqId endSeq_ = 0;
};

}  // namespace pt::toilet
