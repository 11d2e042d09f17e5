#pragma once
// The CutToPee play mode: the player swipes straight cuts through the level's
// cuttable ground; pieces fall, and once something falls into a start area the
// character runs to the right. Reaching the goal wins; the countdown running
// out, tipping over or getting stuck loses.
#include <string>
#include <vector>

#include "core/Core.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/content/Fields.h"
#include "engine/object/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "toilet/manager/GameManager.h"

namespace pt::toilet {

namespace CutToPee {
class LevelController;
class Player;
}  // namespace CutToPee

// The swipe input of the play scene: a straight line from press to release;
// on release it cuts every cuttable piece on `slideLM` that it crosses.
class Cutter : public Component {
 public:
  std::vector<std::string> cutClips;  // sounds a scene may list; the cut plays its own
  float slideThickness = 0.1f;        // width of the cut's gap, world units
  int paintType = 0;                  // how the cut edge is painted (kept for the ground's painter)
  LayerMask slideLM;                  // layers of the sprites that can be cut
  SpriteRef slideShape;               // the cut's stamp
  Ref<LineRenderer> lineRenderer;      // the swipe being made
  Ref<LineRenderer> prevLineRenderer;  // the last swipe that hit something
  float minCut = 0.05f;               // shorter swipes are no cut
  bool sliding = false;
  Vec2 startPos, endPos, slideVector;
  Vec2 prevStartPos, prevEndPos;
  bool hasPrevCut = false;  // a swipe has hit something: prevStartPos/prevEndPos hold it

  bool canCut() const { return canCut_; }
  // A new value shows or hides the swipe line.
  void SetCanCut(bool on);

  // Shows the last swipe that hit a collider (a replay), or hides it. Before
  // any swipe has hit there is nothing to show.
  void ActivePrevLine(bool active);
  // Cuts along the segment, hides the level's tutorial and plays the cut's sounds.
  void Slide(Vec2 from, Vec2 to);

  // The finger's three phases, world points.
  void Press(Vec2 p);
  void Hold(Vec2 p);
  void Release();

  void Update() override;

 private:
  // The swipe in progress is dropped without cutting (the level stopped taking input).
  void Cancel();
  bool canCut_ = false;
};

// The goal: the first character to enter it wins the level.
class Target : public Component {
 public:
  Ref<Collider2D> col;
  Ref<Rigidbody2D> rb;
  bool triggered = false;

  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;
};

// A start area: the first body to fall into it starts the run, at once or
// after `delay` seconds. It fires once per level.
class Checker : public Component {
 public:
  float delay = 0;
  bool activition = false;

  void Run();
  void OnTriggerEnter2D(Collider2D* other) override;
};

// The thud of a loose body landing (a cut piece, a block, a plank that
// swings down): the first hard contact of a fall plays "GroundHit" once. A
// hard contact is one this body moved into at `minSpeed` or more along the
// contact's normal, so a body at rest that something falls onto, a slide
// along the ground and the small taps of settling stay quiet; the other
// colliders and corners that meet within `quietSeconds` of a thud belong to
// the same landing. The Cutter gives one to every piece a cut makes, the
// level to each of its loose bodies.
class LandingThud : public Component {
 public:
  static constexpr const char* kClip = "GroundHit";
  float minSpeed = 1.5f;      // world units per second into the contact
  float quietSeconds = 0.3f;  // after a thud, no other one
  int thuds = 0;              // played so far

  // Gives `go` a thud unless it has one.
  static LandingThud* AddTo(GameObject* go);

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override;

 private:
  void Remember();
  // The body's motion before the step whose contacts are being delivered:
  // by then the solver has already stopped it.
  Vec2 velocity_, centre_;
  float angularVelocity_ = 0;  // degrees per second
  float lastThud_ = -1e9f;
};

namespace CutToPee {

// A floor switch that holds a gate shut in the character's way. The first
// body that is not a character to land in its trigger presses it for good:
// the switch shows `pressedSprite`, clicks, and the gate loses its collider
// at once (a character already pushing on it walks on) while its picture
// slides by `gateOffset` in `duration` seconds, out of sight into the ground.
// The character itself never presses it: the level has to drop something on it.
class SwitchGate : public Component {
 public:
  Ref<GameObject> gate;
  Ref<SpriteRenderer> spriteRenderer;  // the switch's picture; default: the one on this object
  SpriteRef pressedSprite;
  Vec3 gateOffset{0, -1.6f, 0};  // local offset of the open gate from the shut one
  float duration = 0.3f;
  bool pressed = false;

  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;
};

class LevelController : public LevelControllerBase {
 public:
  Ref<Player> player;
  Ref<Target> target;
  Ref<GameObject> hintObj;      // child "Hint", hidden until bought
  Ref<GameObject> tutorialObj;  // child "Tutorial", hidden by the first cut

  void ActiveHint(bool on) override;
  void ShowHint() { ActiveHint(true); }

  void Awake() override;
  void Start() override;

 private:
  void FindParts();
  void GiveLooseBodiesAThud();
};

class Player : public Component {
 public:
  // Tuning, set in the template.
  float moveForce = 10;
  float maxSpeed = 2;
  float balaceAngle = 30;  // degrees within which the character rights itself
  float balanceStrength = 0.7f;
  LayerMask groundLM;  // climbable ground
  Ref<Transform> forcePoint, climbUpForcePoint, climbCheck;
  Ref<SkeletonAnimation> skeletonAnimation;
  toilet::eTypeCharacter eTypeCharacter = toilet::eTypeCharacter::Male;

  // Run-time state.
  float currentMoveForce = 0;
  bool run = false;
  Ref<Transform> currentForcePoint;
  Ref<Rigidbody2D> rb;
  bool grounded = false;
  float angle = 0;  // degrees from world right to the character's right
  float slowTime = 0;
  Ref<Collider2D> col;  // the last climb-check hit

  static constexpr float kStuckSpeed = 0.5f;
  static constexpr float kStuckSeconds = 2.0f;
  static constexpr float kTiltSquared = 4000;  // about 63.2 degrees

  void ChangeSkin();
  void RecycleLevel();
  void Move();
  void Cry();
  // Reaching the goal: the character stops and sits down at `pos`.
  void VeDich(Vec3 pos);

  void Start() override;
  void Update() override;
  void OnCollisionStay2D(const Collision2D& c) override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerStay2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;

  // One frame of grounded running (climb check, balance, stuck check).
  void RunStep(float dt);
  // One physics step of contact while running (the push and the tilt check).
  void PushStep();

 private:
  float SignedAngle() const;
  void LoseBy(const char* why);
  void PlayAnimation(const char* name, bool loop);
};

}  // namespace CutToPee
}  // namespace pt::toilet
