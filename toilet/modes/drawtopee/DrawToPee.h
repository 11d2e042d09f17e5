#pragma once
// The DrawToPee play mode: the player draws one path per character from the
// character to a goal that accepts it; once every character has a goal they
// all run their paths at once. Touching another character or a trap loses,
// every character arriving wins.
#include <vector>

#include "core/Core.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/object/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "toilet/manager/GameManager.h"

namespace pt::toilet {

enum class eTypeGoal { Door = 0, Toilet = 1 };

namespace Pee::Utility {
// The "length" the run durations are made from: every path of two or more
// points counts 20 (0 for fewer), so runs started together end together
// whatever their point count or shape. Logs "length:" when given a log.
float CalculateLengthOfLine(const std::vector<Vec3>& points, Log* log = nullptr);
}  // namespace Pee::Utility

// The layers a level's queries use: the game manager's masks, or the mode's
// named layers when the manager was given none.
LayerMask CharacterMask(App& app);
LayerMask BlockLineMask(App& app);
LayerMask ToiletMask(App& app);

// One goal (a toilet or a door). It takes exactly one character.
class Toilet : public Component {
 public:
  toilet::eTypeSex eTypeToilet = toilet::eTypeSex::Both;
  bool needToiletPaper = false;
  Ref<GameObject> outline;
  Ref<SpriteRenderer> outlineSpr;
  Vec3 diffGoal;
  bool matched = false;
  bool hint = false;

  // Takes a character of `kind` if it is free and accepts that kind (vibrates on success).
  bool Match(toilet::eTypeCharacter kind);
  // Whether an arriving character counts.
  bool Active(bool hasToiletPaper) const { return !needToiletPaper || hasToiletPaper; }

  void Start() override;

 private:
  void OnStartDraw();
  void OnEndDraw();
};

namespace DrawToPee {

class CharacterController : public Component {
 public:
  int ID = 0;
  toilet::eTypeCharacter eTypeCharacter = toilet::eTypeCharacter::Male;
  std::vector<Vec3> fingerPositions;
  Ref<LineRenderer> lineRenderer;
  Ref<LineRenderer> invalidLineRenderer;
  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<Transform> anchorToiletPaper;
  Ref<GameObject> toiletPaper;
  Ref<Collider2D> coll2D;
  bool isValid = false;
  bool findedToilet = false;
  bool endgame = false;
  bool hasToiletPaper = false;
  Ref<Toilet> toilet;

  bool FindedToilet() const { return findedToilet; }
  // Runs the drawn path in five seconds, facing the way it goes.
  void Run();

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void OnTriggerEnter2D(Collider2D* other) override;

  // The finger's three phases, in world points (z 0).
  void Press(Vec3 p);
  void Hold(Vec3 p);
  void Release();

 private:
  // The goal under the line's end that takes this character, if any.
  Toilet* GoalAtLineEnd();
  // The line has reached `goal`: it becomes the character's destination.
  void FinishAt(Toilet* goal);
  void Arrive();
  void ApplySkin();
  void OnGetToilet();
  void StopTweens();
  void PlayAnimation(const char* name, bool loop);
};

class LevelController : public LevelControllerBase, public IClientEventListener {
 public:
  toilet::eTypeGoal eTypeGoal = toilet::eTypeGoal::Toilet;
  int timePlay = 20;
  std::vector<Ref<CharacterController>> characterControllers;
  Ref<GameObject> hintObj;
  int countEnd = 0;
  bool endGame = false;

  void ActiveHint(bool on) override;
  // The in-level menu's hint button (after its rewarded video).
  void ShowHint() { ActiveHint(true); }

  void Start() override;
  void OnDestroy() override;
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;

 private:
  void OnEndDraw();
  void OnGetToilet();
  void OnStartDraw() { ActiveHint(false); }
  void Finish(bool won);
  void TimeOut();
  bool registered_ = false;
};

// Swings between its start and `targetPos`; freezes once any character
// arrives or loses.
class MonsterMoveYoYo : public Component {
 public:
  Vec3 targetPos;
  float duration = 1;
  Ref<AudioSource> audioSource;
  void Start() override;
};

}  // namespace DrawToPee

// A floor switch: the first character on it opens its door.
class SwitchDoor : public Component {
 public:
  Ref<GameObject> door;
  Ref<Transform> switchTF;
  Vec3 doorTargetPos;
  bool activation = false;
  void OnTriggerEnter2D(Collider2D* other) override;
};

// Patrols its path without end until the level ends.
class MonsterMovePath : public Component {
 public:
  std::vector<Vec3> paths;
  float speed = 1;
  Ref<AudioSource> audioSource;
  void Start() override;
};

// Waits until a character comes within `radius`, then closes in on it.
class MonsterLerp : public Component {
 public:
  Vec3 targetPos;
  float duration = 1;
  float radius = 1;
  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<Transform> target;
  bool activation = false;
  void Update() override;
};

// Plays the "MonsterMove" loop on a monster's own player when sound is on.
void PlayMonsterSound(App& app, AudioSource* source);

}  // namespace pt::toilet

namespace pt {
template <> struct EnumNames<toilet::eTypeGoal> {
  static constexpr std::pair<const char*, int> values[] = {{"Door", 0}, {"Toilet", 1}};
};
}  // namespace pt
