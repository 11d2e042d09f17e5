#pragma once
// One dog-game level, from the first touch to the score: the player draws one
// stroke (never from or through a forbidden area, and with a limited amount of
// ink); when the finger lifts or the ink runs out the stroke becomes one
// falling body, the dogs wake up and the HUD counts down; when the countdown
// ends with every dog alive the level is won, and the ink used gives the
// stars. The stroke and the invalid line are the scene's (GameManager2), so
// they outlive the level; the stroke's colliders come from the dog game's
// object pool and go back there with the level.
#include <array>
#include <vector>

#include "dog/manager/LevelBase2.h"
#include "dog/play/CharacterController2.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/seq/Sequence.h"

namespace pt::dog {

class Hive2;
class Boss2;

// How bees pick the dog they chase, and how hard they chase it.
enum class eTypeBeeFind { Closest = 0, Random = 1 };
enum class eTypeLevel { Easy = 0, Difficult = 1 };

class LevelController2 : public LevelBase2 {
 public:
  static constexpr const char* kLineColliderPath = "LineCollider2";
  static constexpr float kStillDistance = 0.05f;  // finger moves up to this add nothing
  static constexpr float kStartProbe = 0.01f;     // the ray that tests a stroke's first point
  static constexpr float kMassPerLength = 0.1f;   // the line body's mass per world unit of ink
  static constexpr float kCustomTarget = 100;     // each threshold of a custom level: ink without end

  // Drawing state.
  std::vector<Vec2> fingerPositions;  // the accepted points, world units
  bool isValid = false;    // the stroke may still grow
  bool canControl = true;  // drawing is allowed in this level
  bool isClick = false;    // a stroke is in progress
  Ref<Rigidbody2D> lineRigid2D;
  float curLengthLine = 0;
  float maxLengthLine = 0;
  std::vector<Ref<BoxCollider2D>> lineCols;

  dog::eTypeBeeFind eTypeBeeFind = dog::eTypeBeeFind::Closest;
  dog::eTypeLevel eTypeLevel = dog::eTypeLevel::Easy;
  // The ink of each star, the last star's first: a line within targetLevels[2]
  // earns 3 stars, within [1] + [2] 2, within the whole sum 1.
  std::array<float, 3> targetLevels{1, 1, 1};
  Ref<Camera> CacheCameraMain;
  Ref<GameObject> hintObj;  // a line with a marker (first child) and its start (second child)
  std::vector<Ref<CharacterController2>> target;  // the dogs
  // The live bees, put here by the hives as they release them.
  std::vector<Ref<GameObject>> bees;
  int flagBeeFollowPath = 0;
  std::vector<Ref<Hive2>> hives;
  // Held weakly: a boss that died in a trap is gone from the level, and the
  // end of the level must not stop it again.
  std::vector<Ref<Boss2>> bosses;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void EndDraw();
  // Every live bee and boss stops where it is (the level has ended).
  void StopBeeMove();
  void StopBees() override { StopBeeMove(); }
  int GetAmountHive() const { return static_cast<int>(hives.size()); }
  // "EndGame": a won countdown starts the win sequence, once.
  void EndGame();
  void ActiveHint(bool active) override;
  // The HUD's hint button, after its rewarded video.
  void ShowHint() { ActiveHint(true); }
  int CalculateScore() const override;
  bool AnyDogDead() const override;
  void DestroyLevel() override;
  void RemovePhysicOfLine();
  void AddPhysicToLine();

  // What the drawing loop does with the finger: held at `p` (world) this frame,
  // or lifted. Update feeds them from the pointer; they are the whole loop.
  void FingerHeld(Vec2 p);
  void FingerReleased();

 private:
  LineRenderer* Stroke() const;
  LineRenderer* InvalidLine() const;
  bool Blocked(Vec2 from, Vec2 to, float distance) const;
  void StartStroke(Vec2 p);
  void GrowStroke(Vec2 p);
  void AddSegment(Vec2 q, Vec2 p, float d);
  void ShowInvalid(bool on, Vec2 q = {}, Vec2 p = {});
  bool listening_ = false;
};

}  // namespace pt::dog

namespace pt {
template <> struct EnumNames<dog::eTypeBeeFind> {
  static constexpr std::pair<const char*, int> values[] = {{"Closest", 0}, {"Random", 1}};
};
template <> struct EnumNames<dog::eTypeLevel> {
  static constexpr std::pair<const char*, int> values[] = {{"Easy", 0}, {"Difficult", 1}};
};
}  // namespace pt
