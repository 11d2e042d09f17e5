#pragma once
// The SliceToPee level side: the level root, and the props and hazards the
// walking characters meet (goal flags, bombs, breakable ground and boxes,
// damaging boxes, lasers, back-and-forth monsters), plus the toilet game's
// waiter, screen border and ground-hit sound.
#include <functional>
#include <vector>

#include "core/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/object/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "toilet/manager/ModeManager.h"
#include "toilet/modes/drawtopee/DrawToPee.h"
#include "toilet/modes/slicetopee/PrisonMovement.h"

namespace pt::toilet {

namespace SliceToPee {

// The root of a SliceToPee level template.
class LevelController : public LevelControllerBase {
 public:
  static constexpr float kTutorialDragPixels = 10;
  static constexpr int kCountdownExtra = 3;  // the countdown starts at timePlay + 3

  std::vector<Ref<PrisonMovement>> characterStarts;  // every character of the level
  int timePlay = 30;                                 // seconds
  Ref<GameObject> tutorial;  // child "Tutorial", may be absent
  bool hasTut = false;
  Vec3 startPos;  // screen pixels of the press that may dismiss the tutorial
  bool down = false;

  int countdownSeconds() const { return timePlay + kCountdownExtra; }
  // The entries of characterStarts that are still there.
  std::vector<PrisonMovement*> liveStarts() const;
  // Frees (true) or freezes the characters' horizontal position; rotation stays frozen.
  void SetCharactersFree(bool free);

  void Start() override;
  void Update() override;
};

// A goal: a toilet or a door that takes characters of its sex.
class GoalFlag : public Component, public IGoalFlag {
 public:
  static constexpr float kCheckDelay = 1.5f;
  toilet::eTypeSex eTypeSex = toilet::eTypeSex::Male;
  toilet::eTypeGoal eTypeGoal = toilet::eTypeGoal::Toilet;
  Ref<PrisonMovement> characterInteract;  // the last character that reached it

  void InteractCharacter(PrisonMovement& characterMovement) override;

 private:
  // Each arrival is checked with its own character, so two arrivals within
  // the delay both leave the list.
  static Seq Check(App& app, Ref<PrisonMovement> who);
};

// Ground a bomb blast destroys.
class GroundBreak : public Component {
 public:
  void Break();
};

// A box that breaks once when a character or monster stands on it, touches it or probes it.
class BoxBreak : public Component, public IBoxBreak {
 public:
  bool isBroke = false;
  void Break() override;
};

// A spinning box: a character or monster whose collision with it begins dies
// (each walker checks for this marker on what it hits).
class BoxDamage : public Component, public IBoxDamage {
 public:
  static constexpr float kDegreesPerSecond = 359;
  Ref<Transform> graphic;  // the first child, spun
  void Start() override;
};

// Picked up by the first character that touches it; explodes `duration`
// seconds later wherever it is carried, destroying GroundBreak pieces in `radius`.
class Bomb : public Component {
 public:
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseSeconds = 0.25f;
  Ref<ParticleSystem> vfx_loop;
  float duration = 3;
  float radius = 1.5f;
  bool activation = false;
  Ref<Rigidbody2D> rb;
  Ref<Collider2D> col;
  Ref<AudioSource> audioSource;

  void Activation(PrisonMovement* prison);
  void Explode();

  void Awake() override;
  void OnCollisionEnter2D(const Collision2D& c) override;

 private:
  Ref<PrisonMovement> carrier_;
};

// A beam from `pointStart` along the laser's own rotation; the nearest
// collider on `layerMaskBlockLaser` stops it, and a character there dies.
class Laser : public Component {
 public:
  static constexpr float kFreeLength = 15;
  Ref<Transform> pointStart;
  Ref<LineRenderer> lineRenderer;
  LayerMask layerMaskBlockLaser;
  Ref<ParticleSystem> hitVfx;

  void Start() override;
  void Update() override;

 private:
  void HitActivation(const RaycastHit2D& hit);
};

// Walks to `targetPos` and back for ever, turning round at each end.
class MonsterMoveYoYo : public Component {
 public:
  Vec3 targetPos;
  float duration = 2;
  Ref<AudioSource> audioSource;
  void Start() override;
};

}  // namespace SliceToPee

// A figure a character punches: it dies after a delay and runs the callback.
class Waiter : public Component, public SliceToPee::IWaiter {
 public:
  std::function<void()> callback;  // run when it dies
  bool dying = false;
  void Die(float delay, std::function<void()> onDie) override;

 private:
  static Seq DieSequence(App& app, Ref<Waiter> self, float delay);
};

// Four walls around the view of a camera centred on the origin.
class CameraCollider : public Component {
 public:
  static constexpr float kDelay = 0.1f;
  Ref<Transform> boxLeft, boxRight, boxTop, boxBottom;
  void Start() override;
  // Places the walls for a view whose bottom-left corner is at (-a, -b).
  void Place(float a, float b);
};

// Plays "GroundHit" when something lands on a piece of sliced ground.
class GroundDetecter : public Component {
 public:
  void OnCollisionEnter2D(const Collision2D& c) override;
};

}  // namespace pt::toilet
