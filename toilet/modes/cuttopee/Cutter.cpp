#include "engine/input/Input.h"
#include "toilet/Events.h"
#include "engine/object/App.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/cuttopee/CutToPee.h"
#include "toilet/modes/cuttopee/CutToPeeManager.h"
#include "toilet/modes/cuttopee/Slicing.h"
#include "toilet/modes/drawtopee/Vibration.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {

namespace {
constexpr int kCutVibrationMs = 80;
constexpr float kEndCutDelay = 0.1f;
// Every layer but "Ignore Raycast", as rays see the world by default.
constexpr LayerMask kDefaultRaycastLayers{~(1u << 2)};

bool PressOnUI(App& app) { return UIManager::HasInstance(app) ? UIManager::Instance(app).IsPoiterUI() : IsPointerOverUI(app); }
}  // namespace

void Cutter::SetCanCut(bool on) {
  if (on == canCut_) return;
  canCut_ = on;
  if (lineRenderer) lineRenderer->gameObject()->SetActive(on);
}

void Cutter::ActivePrevLine(bool active) {
  if (!prevLineRenderer) return;
  // Without a hit both ends are still the origin: the line would be a dot mid-screen.
  active = active && hasPrevCut;
  if (active) prevLineRenderer->SetPositions({Vec3{prevStartPos, 0}, Vec3{prevEndPos, 0}});
  prevLineRenderer->gameObject()->SetActive(active);
}

void Cutter::Update() {
  App& a = app();
  // Input belongs to a level in play: none once it has ended (or before it starts).
  if (!GameManager::Instance(a).canControl) {
    Cancel();
    return;
  }
  Camera* cam = Camera::main(a);
  if (!cam) return;
  const Input& in = a.GetService<Input>();
  Vec2 p = cam->ScreenToWorldPoint(Vec3{in.mousePosition(), 0}).xy();
  if (in.GetMouseButtonDown(0) && !PressOnUI(a)) Press(p);
  if (in.GetMouseButton(0)) Hold(p);
  if (in.GetMouseButtonUp(0)) Release();
}

void Cutter::Press(Vec2 p) {
  startPos = p;
  endPos = p;
  slideVector = {};
  sliding = true;
  app().GetService<GameEventBus>().Emit(events::StartDraw);
}

void Cutter::Hold(Vec2 p) {
  if (!sliding) return;
  endPos = p;
  slideVector = endPos - startPos;
  SetCanCut(slideVector.Length() >= minCut);
  if (lineRenderer) lineRenderer->SetPositions({Vec3{startPos, 0}, Vec3{endPos, 0}});
}

void Cutter::Release() {
  if (!sliding) return;
  // Every release ends the swipe, cut or not: a later press (on the interface
  // or not) never goes on from this one's start.
  sliding = false;
  app().GetService<GameEventBus>().Emit(events::EndDraw);
  if (!canCut_) return;
  float distance = Vec2::Distance(startPos, endPos);
  if (app().GetService<Physics2D>().Raycast(startPos, (endPos - startPos).Normalized(), distance, kDefaultRaycastLayers)) {
    prevStartPos = startPos;
    prevEndPos = endPos;
    hasPrevCut = true;
    Vibration::Vibrate(app(), kCutVibrationMs);
  }
  Slide(startPos, endPos);
  SetCanCut(false);
}

void Cutter::Cancel() {
  sliding = false;
  SetCanCut(false);
}

void Cutter::Slide(Vec2 from, Vec2 to) {
  App& a = app();
  GroundCut cut = SliceGround(a, from, to, slideThickness, slideLM);
  // What falls off makes a sound when it lands.
  for (GameObject* piece : cut.pieces) LandingThud::AddTo(piece);
  a.trace().Write("cuttopee.cut", {{"from", {from.x, from.y}},
                                   {"to", {to.x, to.y}},
                                   {"sprites", cut.sprites},
                                   {"pieces", cut.pieces.size()}});
  if (CutToPeeManager::HasInstance(a)) {
    auto& level = CutToPeeManager::Instance(a).currentLevel;
    if (level && level->tutorialObj) level->tutorialObj->SetActive(false);
  }
  if (auto* sm = SoundManager::Find(a)) {
    sm->PlaySound("SwipeGround", false, 0, 1);
    sm->PlaySound("EndCut", false, kEndCutDelay, 1);
  }
}

}  // namespace pt::toilet
