/*
 * Keeps a monster idle until a player character overlaps a circle, then steers its path agent at
 * that character and turns towards it. UpdateStep does both jobs and is run by the frame update as
 * well as by the agent's search event, so it has to bear being repeated. The search listener lives
 * from enable to disable, or until the level ends or is recycled. Waking is a latch: once
 * activation is set, the circle is not tested again.
 */
#include "toilet/modes/slicetopee/MonsterAStar.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "toilet/Events.h"
#include "toilet/manager/GameManager.h"
#include "toilet/modes/slicetopee/LevelHooks.h"

namespace pt::toilet {

void MonsterAStar::Subscribe() {
  if (!agent) agent = Ref<PathAgent>(GetComponent<PathAgent>());
  // A listener_ of 0 means not subscribed, so a repeated call adds no second listener.
  if (!agent || listener_ != 0) return;
  listener_ = agent->onSearchPath.AddListener([this] { UpdateStep(); }, this);
}

void MonsterAStar::Unsubscribe() {
  if (agent && listener_ != 0) agent->onSearchPath.RemoveListener(listener_);
  // Cleared even when the agent is gone, so that a later Subscribe can attach again.
  listener_ = 0;
}

void MonsterAStar::OnEnable() { Subscribe(); }
void MonsterAStar::OnDisable() { Unsubscribe(); }

void MonsterAStar::Start() {
  auto& bus = app().GetService<GameEventBus>();
  bus.StartListening(events::EndGame, this, &MonsterAStar::EndGame);
  bus.StartListening(events::RecycleLevel, this, &MonsterAStar::RecycleLevel);
  // Taken once, so the circle stays where the monster started: position (3, 2) with diff (1, 0)
  // watches (4, 2).
  pointCast = transform()->position() + diff;
}

void MonsterAStar::Update() { UpdateStep(); }

void MonsterAStar::UpdateStep() {
  // A chased character that died is gone: the monster stays where it is.
  if (target && target->gameObject()->destroyRequested()) target.reset();
  if (target && agent) {
    Vec3 t = target->position();
    agent->destination = t.xy();
    // A target at exactly the same x counts as left. The turn is written only when the side
    // changes.
    bool right = t.x > transform()->position().x;
    if (right != facingRight_) {
      facingRight_ = right;
      Vec3 e = transform()->localEulerAngles();
      transform()->SetLocalEulerAngles({e.x, right ? 180.0f : 0.0f, e.z});
      // The view draws no turn about the vertical axis: the skeleton is mirrored instead.
      if (skeletonAnimation) skeletonAnimation->SetFlipX(right);
    }
  }
  // Placed after the aiming, which a woken monster still needs on every step; only the search
  // below is skipped.
  if (activation) return;
  // The game manager's character layers; a play scene that leaves them
  // unset has its level's.
  LayerMask mask = GameManager::Instance(app()).layerCharacter;
  if (mask.value == 0)
    if (auto* level = SliceToPee::FindLevelHooks(app())) mask = level->characterLayer;
  for (Collider2D* c : app().GetService<Physics2D>().OverlapCircleAll(pointCast.xy(), radius, mask)) {
    // The loop does not stop at a match, so with several characters in the circle the last one
    // listed becomes the target. Aiming at it begins with the next step.
    if (!c->CompareTag("Player") || c->gameObject()->destroyRequested()) continue;
    target = Ref<Transform>(c->transform());
    activation = true;
  }
  // Reached only by a monster that was still waiting when the step began, so the walk loop is
  // started once.
  if (activation && skeletonAnimation) skeletonAnimation->SetAnimation(0, "Walk", true);
}

void MonsterAStar::EndGame() {
  app().log().Info("======EndGame======");
  if (agent) agent->isStopped = true;
  // With no target, and activation still set, a woken monster writes no further destinations.
  target.reset();
  Unsubscribe();
}

void MonsterAStar::RecycleLevel() {
  target.reset();
  Unsubscribe();
}

}  // namespace pt::toilet
