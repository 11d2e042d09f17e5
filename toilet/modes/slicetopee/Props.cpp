/*
 * Finds the level's hooks for the mode and carries out what the steering props do to a character:
 * set its walking direction, move it to an exit or push it.
 */
#include "engine/object/App.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/slicetopee/PrisonMovement.h"

namespace pt::toilet::SliceToPee {

namespace {
struct LevelHooksSlot {
  Ref<LevelHooks> hooks;
};
}  // namespace

LevelHooks* FindLevelHooks(App& app) {
  auto& slot = app.GetService<LevelHooksSlot>();
  // The scene is searched only when the cached hooks are gone or going; clearing the slot first
  // makes the result null if no live one turns up.
  if (!slot.hooks || slot.hooks->destroyRequested()) {
    slot.hooks.reset();
    for (LevelHooks* h : app.FindObjectsOfType<LevelHooks>(true))
      if (!h->destroyRequested()) {
        slot.hooks = Ref<LevelHooks>(h);
        break;
      }
  }
  return slot.hooks.get();
}

void TriggerMovement::OnTriggerEnterWithPlayer(PrisonMovement& player) {
  // Up, Down and None leave the character's direction as it was.
  if (eDirection == SliceToPee::eDirection::Left) player.directionInput = -1;
  else if (eDirection == SliceToPee::eDirection::Right) player.directionInput = 1;
}

void Teleport::Activation(Transform& target) {
  if (auto* sm = SoundManager::Find(app())) sm->PlaySound("Teleport");
  Transform* out = outTf ? outTf.get() : transform();
  Vec3 p = out->position();
  // The sign of the exit's x scale picks the side: an exit at x 5 with scale -1 puts the target at
  // x 3. Without outTf the teleport is its own exit.
  Vec3 to{p.x + out->localScale().x * 2, p.y, 0};
  target.SetPosition(to);
}

void WindZone::Activation(PrisonMovement& characterMovement) { characterMovement.AddForce(force); }

}  // namespace pt::toilet::SliceToPee
