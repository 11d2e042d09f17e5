#pragma once
// A bee, from the object pool's template "Bee2" (tag "Bee"): a hive launches
// it, it drifts out for a second, then chases the dog it picked, re-aiming
// every 3 s with a clear view and every 0.5 s beside the dog when the drawn
// line or a forbidden area is in the way. It flies away from what it bumps
// into; in Difficult levels every other bee crawls along the drawn line from
// its second bump on, to get round it. A trap kills it; the end of the level
// stops it where it is.
#include <vector>

#include "dog/play/LevelController2.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/object/Component.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/seq/Sequence.h"

namespace pt::dog {

class Bee2 : public Component {
 public:
  static constexpr const char* kTemplate = "Bee2";
  static constexpr const char* kTag = "Bee";
  static constexpr const char* kDieEffect = "VFX2/VFX_BeeDie";
  static constexpr const char* kDieSound = "BeeExplosion";
  static constexpr float kSpeedEasy = 4.0f;
  static constexpr float kSpeedDifficult = 4.5f;
  static constexpr float kWaypointReached = 0.1f;  // closer than this to a waypoint: on to the next
  static constexpr float kFollowStall = 1.0f;      // seconds towards one waypoint before giving up
  static constexpr float kLineSide = 0.3f;         // waypoints this far beside the line's segments
  static constexpr float kBumpQuiet = 0.1f;        // bumps this soon after the last are ignored
  static constexpr float kBounceTime = 0.5f;
  static constexpr float kDirectBounceTime = 1.0f;  // a bump with a clear view: straight back at the dog

  // A point fixed to one segment of the drawn line (it moves as the line falls).
  struct Waypoint {
    Ref<Transform> segment;
    Vec2 local;
  };

  Ref<Rigidbody2D> rb;
  Ref<SkeletonAnimation> skeletonAnimation;
  dog::eTypeBeeFind eTypeBeeFind = dog::eTypeBeeFind::Closest;
  dog::eTypeLevel eTypeLevel = dog::eTypeLevel::Easy;
  int ID = 0;
  float speed = kSpeedEasy;
  float speedBack = 3.0f;
  bool isDie = false;
  bool stopped = true;
  bool start = false;  // still drifting out of the hive
  bool isLeft = false;
  std::vector<Ref<CharacterController2>> targets;
  Ref<LevelController2> levelController;
  Ref<Transform> targetTF;
  float flyTime = 0;  // since the last aim
  float time = 0.5f;  // until the next aim
  bool bounceBack = false;
  bool bounceForward = false;
  int countBounceBack = 0;
  bool flyFollowPath = false;     // may crawl along the line after its next bump
  bool flyingFollowPath = false;  // is crawling along it
  std::vector<Waypoint> pathFollows;
  int indexFollow = 0;
  float tempAngles = 0;
  bool isCollided = true;

  // Launches the bee from where it stands with `startVelocity`.
  void FlyToTarget(LevelController2& level, Vec2 startVelocity, const std::vector<Ref<CharacterController2>>& dogs,
                   bool left, float launchTime, bool followPath, int id);
  void StopMove();
  void ResetData();
  void Death();
  // Aims at the dog (or beside it) and flies there.
  void CheckClosestDog();
  void BounceBack(Vec2 normal, bool isCharacter);
  // The waypoints along the drawn line from its segment nearest the bee,
  // towards its first point or its last.
  std::vector<Waypoint> LineWaypoints(bool towardsFirst) const;
  Vec2 WaypointPosition(const Waypoint& w) const;

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void Chase(float dt);
  void StartFollowingLine();
  Seq ClearCollided();
};

}  // namespace pt::dog
