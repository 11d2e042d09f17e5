/*
 * Starts a level and runs its tutorial hint. Start hands the live characters to the manager and
 * pins them horizontally; Update then watches for a finger drag that hides the hint.
 */
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "toilet/modes/slicetopee/LevelProps.h"
#include "toilet/modes/slicetopee/SliceToPeeManager.h"

namespace pt::toilet::SliceToPee {

// Skips empty entries and those already marked for destruction. The result holds raw pointers, so
// use it at once and do not store it.
std::vector<PrisonMovement*> LevelController::liveStarts() const {
  std::vector<PrisonMovement*> out;
  for (const auto& c : characterStarts)
    if (c && !c->destroyRequested()) out.push_back(c.get());
  return out;
}

void LevelController::SetCharactersFree(bool free) {
  auto keep = free ? RigidbodyConstraints2D::FreezeRotation
                   : RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation;
  for (PrisonMovement* c : liveStarts())
    if (auto* rb = c->GetComponent<Rigidbody2D>()) rb->SetConstraints(keep);
}

void LevelController::Start() {
  Transform* t = transform()->Find("Tutorial");
  tutorial = Ref<GameObject>(t ? t->gameObject() : nullptr);
  hasTut = tutorial.get() != nullptr;
  auto& manager = SliceToPeeManager::Instance(app());
  // Clearing first keeps characters of an earlier level out of the new list.
  manager.characters.clear();
  for (PrisonMovement* c : liveStarts()) manager.AddCharacter(c);
  // Until the first dig the characters only fall: nobody walks off.
  SetCharactersFree(false);
}

void LevelController::Update() {
  if (!hasTut) return;
  const Input& in = app().GetService<Input>();
  Vec2 p = in.mousePosition();
  if (in.GetMouseButtonDown(0)) {
    startPos = {p.x, p.y, 0};
    down = true;
  }
  // Measures straight from the press point: a move of (8, 8) pixels is about 11.3 and dismisses
  // the hint, (6, 6) is about 8.5 and does not.
  if (down && in.GetMouseButton(0) && Vec2::Distance(p, startPos.xy()) > kTutorialDragPixels) {
    hasTut = false;
    if (tutorial) tutorial->SetActive(false);
  }
  if (in.GetMouseButtonUp(0)) down = false;
}

}  // namespace pt::toilet::SliceToPee
