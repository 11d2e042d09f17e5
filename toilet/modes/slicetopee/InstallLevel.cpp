/*
 * Registers the level side of the mode: manager, camera rig, level root, props, hazards and
 * monsters, each under a string key with its settable fields. It also names the layer for diggable
 * ground. Fields left out of a registration are those the components fill in themselves while
 * running.
 */
#include "toilet/modes/slicetopee/InstallLevel.h"

#include "engine/content/Registry.h"
#include "engine/object/App.h"
#include "toilet/modes/slicetopee/CameraManager.h"
#include "toilet/modes/slicetopee/LevelProps.h"
#include "toilet/modes/slicetopee/Monster.h"
#include "toilet/modes/slicetopee/MonsterAStar.h"
#include "toilet/modes/slicetopee/SliceToPeeManager.h"

namespace pt::toilet {

namespace {
// The ground the finger digs (beside CutToPee's "Ground" 11 and "Cuttable" 12).
constexpr std::pair<int, const char*> kLayers[] = {{13, "Diggable"}};

// A name is set only if no layer has it yet and the slot is still unnamed, so existing layer names
// win and a second call changes nothing. If slot 13 already has another name, "Diggable" is not
// assigned and nothing is reported.
void NameLayers(App& app) {
  for (auto [index, name] : kLayers)
    if (app.layers().NameToLayer(name) < 0 && app.layers().NameOf(index).empty()) app.layers().SetName(index, name);
}
}  // namespace

void InstallSliceToPeeLevel(App& app) {
  NameLayers(app);
  auto& reg = app.GetService<ComponentRegistry>();
  using namespace SliceToPee;
  // obstacleLayer serves the characters' ground and wall probes and also selects what a bomb blast
  // can reach, so changing it affects both. The character list is not a field, because
  // LevelController::Start fills it.
  reg.Register<SliceToPeeManager>("SliceToPeeManager")
      .Field("canDestroyOnLoad", &SliceToPeeManager::canDestroyOnLoad)
      .Field("currentTriggerMovement", &SliceToPeeManager::currentTriggerMovement)
      .Field("sliceVFX", &SliceToPeeManager::sliceVFX)
      .Field("obstacleLayer", &SliceToPeeManager::obstacleLayer)
      .Field("characterLayer", &SliceToPeeManager::characterLayer)
      .Field("layerGround", &SliceToPeeManager::layerGround)
      .Field("size", &SliceToPeeManager::size)
      .Field("digRadius", &SliceToPeeManager::digRadius);
  // targetFollow is not listed, since the target is chosen when a level starts.
  reg.Register<CameraManager>("CameraManager")
      .Field("canDestroyOnLoad", &CameraManager::canDestroyOnLoad)
      .Field("virtualCam", &CameraManager::virtualCam);
  // The countdown adds 3 to timePlay, so 30 gives 33 seconds. The tutorial object is found by its
  // child name, not set here.
  reg.Register<LevelController>("SliceToPee.LevelController")
      .Field("eTypeSex", &LevelController::eTypeSex)
      .Field("characterStarts", &LevelController::characterStarts)
      .Field("timePlay", &LevelController::timePlay);
  // eTypeSex decides who is accepted; eTypeGoal decides between WinPee() and Dance().
  reg.Register<GoalFlag>("GoalFlag").Field("eTypeSex", &GoalFlag::eTypeSex).Field("eTypeGoal", &GoalFlag::eTypeGoal);
  // These three have no settings: having the component on an object is enough to mark it.
  reg.Register<GroundBreak>("GroundBreak");
  reg.Register<BoxBreak>("BoxBreak");
  reg.Register<BoxDamage>("BoxDamage");
  // rb, col and audioSource may be left out; Awake then takes them from the bomb's own object.
  reg.Register<Bomb>("Bomb")
      .Field("vfx_loop", &Bomb::vfx_loop)
      .Field("duration", &Bomb::duration)
      .Field("radius", &Bomb::radius)
      .Field("rb", &Bomb::rb)
      .Field("col", &Bomb::col)
      .Field("audioSource", &Bomb::audioSource);
  // A character whose layer is missing from layerMaskBlockLaser neither stops the beam nor dies in
  // it. Without pointStart or lineRenderer the laser does nothing.
  reg.Register<Laser>("Laser")
      .Field("pointStart", &Laser::pointStart)
      .Field("lineRenderer", &Laser::lineRenderer)
      .Field("layerMaskBlockLaser", &Laser::layerMaskBlockLaser)
      .Field("hitVfx", &Laser::hitVfx);
  // duration covers one leg, so a value of 2 makes a round trip of 4 seconds.
  reg.Register<MonsterMoveYoYo>("SliceToPee.MonsterMoveYoYo")
      .Field("targetPos", &MonsterMoveYoYo::targetPos)
      .Field("duration", &MonsterMoveYoYo::duration)
      .Field("audioSource", &MonsterMoveYoYo::audioSource);
  // The delay and callback come from whoever calls Die().
  reg.Register<Waiter>("Waiter");
  reg.Register<CameraCollider>("CameraCollider")
      .Field("boxLeft", &CameraCollider::boxLeft)
      .Field("boxRight", &CameraCollider::boxRight)
      .Field("boxTop", &CameraCollider::boxTop)
      .Field("boxBottom", &CameraCollider::boxBottom);
  reg.Register<GroundDetecter>("GroundDetecter");
  // Many names match PrisonMovement's, but this is a separate list: a field added to one is not
  // thereby settable on the other.
  reg.Register<Monster>("SliceToPee.Monster")
      .Field("movementSpeed", &Monster::movementSpeed)
      .Field("groundCheckRadius", &Monster::groundCheckRadius)
      .Field("groundCheck", &Monster::groundCheck)
      .Field("slopeCheckDistance", &Monster::slopeCheckDistance)
      .Field("maxSlopeAngle", &Monster::maxSlopeAngle)
      .Field("directionInput", &Monster::directionInput)
      .Field("isAllowRun", &Monster::isAllowRun)
      .Field("circleCastCheckers", &Monster::circleCastCheckers)
      .Field("raycastCheckers", &Monster::raycastCheckers)
      .Field("dustVFX", &Monster::dustVFX)
      .Field("dieVFX", &Monster::dieVFX)
      .Field("skeleton", &Monster::skeleton);
  // The skeleton key here is "skeletonAnimation", while Monster uses "skeleton".
  reg.Register<MonsterAStar>("MonsterAStar")
      .Field("agent", &MonsterAStar::agent)
      .Field("radius", &MonsterAStar::radius)
      .Field("diff", &MonsterAStar::diff)
      .Field("skeletonAnimation", &MonsterAStar::skeletonAnimation);
}

}  // namespace pt::toilet
