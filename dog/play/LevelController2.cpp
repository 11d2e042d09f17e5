/*
 * Runs a level as a one-way sequence. Update turns the pointer into FingerHeld and FingerReleased,
 * which start, grow and finish the stroke under three flags: canControl, isClick and isValid. Each
 * accepted point adds a disabled collider and some ink; EndDraw then closes drawing, gives the
 * stroke its physics and releases hives, dogs and bosses. The EndGame event later marks the end
 * and, on a win, starts the win sequence. Because the stroke and the pool outlive the level, Start
 * resets the stroke and DestroyLevel gives back what was borrowed.
 */
#include "dog/play/LevelController2.h"

#include <cmath>

#include "core/Core.h"
#include "dog/Events.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/SoundManager2.h"
#include "dog/play/Bee2.h"
#include "dog/play/Boss2.h"
#include "dog/play/Hive2.h"
#include "dog/play/LevelMenus2.h"
#include "dog/profile/Chapters.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/LevelFlow2.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"

namespace pt::dog {

namespace {
SoundManager2* Sounds(App& app) { return SoundManager2::Find(app); }
}  // namespace

// Null when there is no game manager, so callers test the result. It is looked up on each call and
// not stored.
LineRenderer* LevelController2::Stroke() const {
  auto* gm = GameManager2::Find(app());
  return gm ? gm->lineRenderer.get() : nullptr;
}

LineRenderer* LevelController2::InvalidLine() const {
  auto* gm = GameManager2::Find(app());
  return gm ? gm->invalidLineRenderer.get() : nullptr;
}

void LevelController2::Start() {
  LevelBase2::Start();
  // 1. The camera, the collider template, the end of the game.
  CacheCameraMain = Ref<Camera>(Camera::main(app()));
  // The template must load before a pool is made from it, and a pool left by an earlier level is
  // used again.
  if (!app().GetService<Resources>().LoadTemplate(kLineColliderPath))
    app().log().Error("LevelController2: the line collider template '{}' is missing", kLineColliderPath);
  else if (!ObjectPool2::HasPool(app(), kLineColliderPath))
    ObjectPool2::CreatePool(app(), kLineColliderPath);
  app().GetService<GameEventBus>().StartListening(events::EndGame, this, &LevelController2::EndGame);
  listening_ = true;
  // 2. A fresh stroke: one point at its object's origin, the body held still.
  if (LineRenderer* stroke = Stroke()) {
    lineRigid2D = Ref<Rigidbody2D>(stroke->GetComponent<Rigidbody2D>());
    stroke->SetPositions({Vec3{0, 0, 0}});
    stroke->transform()->SetLocalPosition({0, 0, 0});
    stroke->transform()->SetLocalEulerAngles({0, 0, 0});
    stroke->gameObject()->SetActive(true);
  }
  // Works on lineRigid2D, so it has to follow the lookup above; without a body it does nothing.
  RemovePhysicOfLine();
  ShowInvalid(false);
  curLengthLine = 0;
  // 3. The bosses wake up; the hives and the dogs.
  bosses.clear();
  for (auto* boss : GetComponentsInChildren<Boss2>(true)) bosses.emplace_back(boss);
  for (auto& boss : bosses) boss->OnStart();
  hives.clear();
  for (auto* hive : GetComponentsInChildren<Hive2>(true)) hives.emplace_back(hive);
  target.clear();
  for (auto* dog : GetComponentsInChildren<CharacterController2>(true)) target.emplace_back(dog);
  // 4. A custom level has ink without end and bees that chase hard.
  auto& profile = UserConfig2::Instance(app());
  // Has to come after the dogs are collected, since their number picks the bees' way of choosing,
  // and before the ink is summed, since it replaces the three targets.
  if (profile.CustomLevel()) {
    targetLevels = {kCustomTarget, kCustomTarget, kCustomTarget};
    eTypeBeeFind = target.size() > 1 ? dog::eTypeBeeFind::Random : dog::eTypeBeeFind::Closest;
    eTypeLevel = dog::eTypeLevel::Difficult;
  } else {
    // The hint shows by itself until the first level has been passed.
    ActiveHint(profile.BestLevel() == 1);
  }
  // 5. The whole ink, and the HUD's star marks.
  menus::EnsureHud(app());
  // Targets of 5, 3 and 2 give 10 units of ink and shares of 0.5, 0.3 and 0.2. A sum of zero gives
  // zero shares and avoids the division.
  maxLengthLine = targetLevels[0] + targetLevels[1] + targetLevels[2];
  std::array<float, 3> shares{};
  for (std::size_t i = 0; i < 3; ++i) shares[i] = maxLengthLine > 0 ? targetLevels[i] / maxLengthLine : 0;
  menus::SetStarAnchor(app(), shares);
  // 6.
  startTime = app().time().time();
}

// listening_ is false if Start never ran, and then there is nothing to undo. The bus is fetched
// with TryService because it may already be gone when the level is destroyed.
void LevelController2::OnDestroy() {
  if (!listening_) return;
  if (auto* bus = app().TryService<GameEventBus>()) bus->StopListening(events::EndGame, this, &LevelController2::EndGame);
  listening_ = false;
}

void LevelController2::Update() {
  LevelBase2::Update();
  if (!canControl) return;
  const Input& in = app().GetService<Input>();
  // Holding the pointer over the interface only pauses the stroke: neither branch runs until it
  // moves off or the button is released. A release counts wherever the pointer is.
  if (in.GetMouseButton(0) && !menus::PointerOnUI(app())) {
    Camera* cam = CacheCameraMain ? CacheCameraMain.get() : Camera::main(app());
    if (!cam) return;
    Vec3 p = cam->ScreenToWorldPoint(Vec3{in.mousePosition(), 0});
    FingerHeld(p.xy());
  } else if (in.GetMouseButtonUp(0)) {
    FingerReleased();
  }
}

// canControl is tested here as well as in Update, because this method is public and can be fed
// directly.
void LevelController2::FingerHeld(Vec2 p) {
  if (!canControl) return;
  if (!isClick) {
    // No stroke starts inside a forbidden area; the test repeats while held.
    if (Blocked(p, p + Vec2{1, 0}, kStartProbe)) return;
    StartStroke(p);
    return;
  }
  if (isValid) GrowStroke(p);
}

// After the ink has run out isValid is already false, so lifting the finger doesn't run EndDraw a
// second time.
void LevelController2::FingerReleased() {
  isClick = false;
  if (!isValid) return;
  LineRenderer* stroke = Stroke();
  if (stroke && stroke->positionCount() >= 2) EndDraw();
  else isValid = false;  // a tap: no ink spent, and a new stroke may start
}

bool LevelController2::Blocked(Vec2 from, Vec2 to, float distance) const {
  auto* gm = GameManager2::Find(app());
  LayerMask mask = gm ? gm->layerBlockLine : LayerMask();
  if (mask.value == 0) return false;
  Vec2 dir = to - from;
  if (dir.Length() <= 0) return false;
  return static_cast<bool>(app().GetService<Physics2D>().Raycast(from, dir.Normalized(), distance, mask));
}

void LevelController2::StartStroke(Vec2 p) {
  isClick = true;
  RemovePhysicOfLine();
  fingerPositions.clear();
  LineRenderer* stroke = Stroke();
  if (stroke) {
    // AddSegment stores world midpoints as local positions under this transform, so a stroke must
    // begin with it back at zero.
    stroke->transform()->SetLocalPosition({0, 0, 0});
    stroke->transform()->SetLocalEulerAngles({0, 0, 0});
  }
  fingerPositions.push_back(p);
  if (auto* sm = Sounds(app())) sm->PlaySoundMedium("Draw", true, 1);
  if (stroke) {
    stroke->SetPositions({Vec3{p, 0}});
    stroke->gameObject()->SetActive(true);
  }
  isValid = true;
}

// Called only while isValid is set, which StartStroke does after storing the first point, so
// back() has an element to return.
void LevelController2::GrowStroke(Vec2 p) {
  ActiveHint(false);
  auto* sm = Sounds(app());
  Vec2 q = fingerPositions.back();
  float d = Vec2::Distance(p, q);
  // The distance is measured from the last accepted point, not from the last frame, so slow
  // movement adds up: at 0.03 units a frame in a straight line, the second frame reaches 0.06 and
  // is accepted.
  if (d <= kStillDistance) {
    // The finger rests: so does the drawing sound.
    if (sm) sm->PauseSoundMedium();
    return;
  }
  // The point is not stored, so the next test starts from the same q. The stroke goes on once the
  // straight way from q to the finger is clear.
  if (Blocked(q, p, d)) {
    // Into a forbidden area: show where the stroke would go and keep it as it is.
    if (sm) sm->PauseSoundMedium();
    ShowInvalid(true, q, p);
    return;
  }
  ShowInvalid(false);
  if (sm) sm->UnpauseSoundMedium();
  fingerPositions.push_back(p);
  if (LineRenderer* stroke = Stroke()) stroke->positions.push_back(Vec3{p, 0});
  // The collider and the length must both be in place before EndDraw, which enables the colliders
  // and takes the body's mass from the length.
  AddSegment(q, p, d);
  curLengthLine += d;
  if (curLengthLine >= maxLengthLine) EndDraw();
  menus::SetProgress(app(), maxLengthLine > 0 ? curLengthLine / maxLengthLine : 1);
}

void LevelController2::AddSegment(Vec2 q, Vec2 p, float d) {
  LineRenderer* stroke = Stroke();
  if (!stroke) return;
  GameObject* go = ObjectPool2::Spawn(app(), kLineColliderPath, stroke->transform(), Vec3{(p + q) * 0.5f, 0}, 0);
  if (!go) return;
  auto* box = go->GetComponent<BoxCollider2D>();
  if (!box) {
    app().log().Error("LevelController2: '{}' has no box collider at its root", kLineColliderPath);
    ObjectPool2::Recycle(go);
    return;
  }
  // Kept off while drawing; AddPhysicToLine turns all segments on together. A box from the pool
  // may still be enabled from its last use.
  box->SetEnabled(false);
  Transform* t = go->transform();
  t->SetLocalPosition({(p.x + q.x) / 2, (p.y + q.y) / 2, 0});
  // From q (0, 0) to p (3, 4) the box sits at (1.5, 2), is turned about 53 degrees and is 5 long.
  // Its length is never less than the line's width, so a very short step still gets a square.
  t->SetLocalEulerAngles({0, 0, std::atan2(p.y - q.y, p.x - q.x) * kRad2Deg});
  t->SetLocalScale({1, 1, 1});
  float width = stroke->startWidth;
  box->SetSize({std::max(width, d), width});
  lineCols.emplace_back(box);
}

// The points are set before the object is shown, so it doesn't appear with old ones; q and p are
// ignored when hiding.
void LevelController2::ShowInvalid(bool on, Vec2 q, Vec2 p) {
  LineRenderer* invalid = InvalidLine();
  if (!invalid) return;
  if (on) invalid->SetPositions({Vec3{q, 0}, Vec3{p, 0}});
  if (invalid->gameObject()->activeSelf() != on) invalid->gameObject()->SetActive(on);
}

// The body belongs to the scene, so its velocities are cleared too; otherwise the motion of an
// earlier fall could carry over into the next stroke.
void LevelController2::RemovePhysicOfLine() {
  if (!lineRigid2D) return;
  lineRigid2D->SetBodyType(RigidbodyType2D::Kinematic);
  lineRigid2D->SetSimulated(false);
  lineRigid2D->SetVelocity({0, 0});
  lineRigid2D->SetAngularVelocity(0);
}

// Colliders are enabled before the body is simulated, so it doesn't start to fall without a shape.
// Auto mass is turned off to keep the mass tied to the ink: 8 units of line weigh 0.8.
void LevelController2::AddPhysicToLine() {
  for (auto& c : lineCols)
    if (c) c->SetEnabled(true);
  if (!lineRigid2D) return;
  lineRigid2D->SetBodyType(RigidbodyType2D::Dynamic);
  lineRigid2D->SetUseAutoMass(false);
  lineRigid2D->SetMass(curLengthLine * kMassPerLength);
  lineRigid2D->SetSimulated(true);
}

// Reached from a lifted finger, from spent ink, or by its registered name. The line gets its
// physics before the bees, dogs and bosses are set going.
void LevelController2::EndDraw() {
  // 1. The drawing sound gives way to the bees'.
  auto* sm = Sounds(app());
  if (sm) sm->StopSoundMedium();
  ShowInvalid(false);
  if (sm) sm->PlaySoundMedium("BeeFly", true, 1);
  // 2. The stroke falls as one body; no more drawing in this level.
  isValid = false;
  AddPhysicToLine();
  canControl = false;
  // 3.
  app().GetService<GameEventBus>().Emit(events::CountDown);
  // 4. The hives let their bees out, the dogs wake up and fall, the bosses move.
  for (auto& hive : hives)
    if (hive) hive->SpawnBee(*this);
  for (auto& dog : target)
    if (dog) dog->Active();
  for (auto& boss : bosses)
    if (boss && !boss->isDie) boss->Move();
}

void LevelController2::StopBeeMove() {
  // A copy: a bee that stops leaves the list as it is, but keep it safe anyway.
  auto live = bees;
  for (auto& go : live)
    if (go)
      if (auto* bee = go->GetComponent<Bee2>(); bee && !bee->isDie) bee->StopMove();
  for (auto& boss : bosses)
    if (boss && !boss->isDie) boss->StopMove();
}

// isEnd is set after either result, so a win reported after a loss, or a second win, starts
// nothing. Bees and bosses are stopped before the dogs celebrate.
void LevelController2::EndGame() {
  bool won = app().GetService<GameEventBus>().GetDataBool(events::EndGame);
  if (won && !isEnd) {
    StopBees();
    for (auto& dog : target)
      if (dog) dog->Win();
    StartWinSequence(app(), *this);
  }
  // A loss only marks the end: the dog's death shows the lose menu.
  isEnd = true;
}

// An empty reference doesn't count as a dead dog.
bool LevelController2::AnyDogDead() const {
  for (auto& dog : target)
    if (dog && dog->isDie) return true;
  return false;
}

// With targets {5, 3, 2} the limits are 2, 5 and 10: a line of 4 exceeds only the first and earns
// 2 stars, while exactly 2 still earns 3.
int LevelController2::CalculateScore() const {
  return StarScore(curLengthLine, targetLevels[0], targetLevels[1], targetLevels[2]);
}

// Returns at once if the hint is already in the wanted state, so GrowStroke can call it every
// frame and a running marker isn't restarted.
void LevelController2::ActiveHint(bool active) {
  if (!hintObj || hintObj->activeSelf() == active) return;
  hintObj->SetActive(active);
  Transform* hint = hintObj->transform();
  if (hint->childCount() == 0) return;
  Transform* marker = hint->GetChild(0);
  auto& tweens = app().GetService<Tweens>();
  // The old loop is ended both when hiding and before a new one starts, so two tweens never pull
  // the same marker.
  tweens.Kill(marker);
  if (!active) return;
  auto* line = hintObj->GetComponent<LineRenderer>();
  if (!line || line->positionCount() < 2) return;
  std::vector<Vec3> points = line->positions;
  // The marker is moved in world space, so points stored relative to the hint are converted first.
  if (!line->useWorldSpace)
    for (auto& p : points) p = hint->TransformPoint(p);
  if (hint->childCount() > 1) marker->SetPosition(hint->GetChild(1)->position());
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Vec3::Distance(points[i - 1], points[i]);
  // The duration grows with the path, half a unit of time per unit of length, so the marker moves
  // equally fast on short and long hints.
  tweens.Path(marker, points, length * 0.5f, PathType::Linear, 10).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
}

// Bees are stopped and their sequences ended before they return to the pool, or leftover steps
// could act on an object already in use again. The segment boxes hang under the scene's stroke and
// wouldn't go away with the level, so they are recycled one by one. The base class comes last,
// when nothing borrowed is left.
void LevelController2::DestroyLevel() {
  for (auto& bee : bees) {
    if (!bee) continue;
    if (auto* b = bee->GetComponent<Bee2>()) {
      b->StopMove();
      b->StopAllSequences();
    }
    ObjectPool2::Recycle(bee.get());
  }
  bees.clear();
  for (auto& c : lineCols)
    if (c) ObjectPool2::Recycle(c->gameObject());
  lineCols.clear();
  RemovePhysicOfLine();
  if (LineRenderer* stroke = Stroke()) {
    stroke->SetPositions({Vec3{0, 0, 0}});
    stroke->gameObject()->SetActive(false);
  }
  ShowInvalid(false);
  if (auto* sm = Sounds(app())) sm->StopSoundMedium();
  LevelBase2::DestroyLevel();
}

}  // namespace pt::dog
