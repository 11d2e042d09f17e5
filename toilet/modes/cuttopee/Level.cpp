#include "engine/object/App.h"
#include "toilet/Events.h"
#include "toilet/modes/cuttopee/CutToPee.h"
#include "toilet/modes/cuttopee/CutToPeeManager.h"

namespace pt::toilet {

// --- Target ---

void Target::Start() {
  if (!col) col = Ref<Collider2D>(GetComponent<Collider2D>());
  if (!rb) rb = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  if (col) col->SetIsTrigger(true);
  if (rb) rb->SetBodyType(RigidbodyType2D::Kinematic);
}

void Target::OnTriggerEnter2D(Collider2D* other) {
  if (triggered || !other || !other->GetComponentInParent<CutToPee::Player>()) return;
  triggered = true;
  auto& bus = app().GetService<GameEventBus>();
  bus.EmitWithData(events::EndGame, true);
  bus.Emit(events::StopCountDown);
}

// --- Checker ---

namespace {
// The delayed start belongs to the start area: it dies with the level.
Seq RunAfter(Ref<Checker> checker, float delay) {
  co_await Wait(delay);
  if (checker) checker->Run();
}
}  // namespace

void Checker::Run() {
  if (CutToPeeManager::HasInstance(app())) CutToPeeManager::Instance(app()).StartMove();
}

void Checker::OnTriggerEnter2D(Collider2D* other) {
  if (activition || !other) return;
  activition = true;
  app().trace().Write("cuttopee.start", {{"checker", gameObject()->name()}, {"by", other->gameObject()->name()}});
  if (delay > 0) StartSequence(RunAfter(Ref<Checker>(this), delay));
  else Run();
}

namespace CutToPee {

// --- LevelController ---

void LevelController::Awake() {
  // Authored levels name their hint and tutorial; a level that only has the
  // children by name gets them too.
  if (!hintObj)
    if (Transform* t = transform()->Find("Hint")) hintObj = Ref<GameObject>(t->gameObject());
  if (!tutorialObj)
    if (Transform* t = transform()->Find("Tutorial")) tutorialObj = Ref<GameObject>(t->gameObject());
  FindParts();  // a start area may fire in the first physics step, before Start
}

void LevelController::Start() {
  FindParts();
  ActiveHint(false);  // the hint is bought, never shown by default
  GiveLooseBodiesAThud();
}

void LevelController::GiveLooseBodiesAThud() {
  // Every body that can fall but the character (whose landings are its own)
  // and the goal.
  for (Rigidbody2D* rb : GetComponentsInChildren<Rigidbody2D>(true)) {
    if (rb->bodyType() != RigidbodyType2D::Dynamic) continue;
    if (rb->GetComponentInParent<Player>(true) || rb->GetComponent<Target>()) continue;
    LandingThud::AddTo(rb->gameObject());
  }
}

void LevelController::FindParts() {
  player = Ref<Player>(GetComponentInChildren<Player>(true));
  target = Ref<Target>(GetComponentInChildren<Target>(true));
}

void LevelController::ActiveHint(bool on) {
  if (hintObj) hintObj->SetActive(on);
}

}  // namespace CutToPee
}  // namespace pt::toilet
