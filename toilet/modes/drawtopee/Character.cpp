/*
 * Lets the player draw a line from a character to its goal, then moves the character along it.
 * Update passes the pointer to Press, Hold and Release, which build fingerPositions and the
 * visible line; isValid is true while a line is being drawn. FinishAt ends the line at a matching
 * goal, Run follows the points, and Arrive settles what happens there. Outcomes travel as the
 * GetToilet event: true for an arrival, false for a collision, which stops every character
 * listening.
 */
#include <cmath>

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISystem.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/drawtopee/DrawToPee.h"
#include "toilet/modes/drawtopee/Vibration.h"
#include "toilet/profile/Skins.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/ui/UIManager.h"
#include "toilet/Events.h"

namespace pt::toilet {

namespace {
constexpr float kPickRadius = 1.0f;     // how near a press must be to a character
constexpr float kMinStep = 0.1f;        // finger moves shorter than this add no point
constexpr float kGoalProbe = 0.01f;     // the goal ray's length
constexpr float kRunScale = 0.25f;      // run seconds per unit of line "length"
constexpr int kHitVibrationMs = 80;
constexpr float kEffectLifetime = 3.0f;  // the effects are one-shot and never remove themselves

SoundManager* Sounds(App& app) { return SoundManager::Find(app); }

// Presses on the interface draw nothing; the scene's panel registry decides where there is one.
bool PressOnUI(App& app) { return UIManager::HasInstance(app) ? UIManager::Instance(app).IsPoiterUI() : IsPointerOverUI(app); }

// An effect that cannot be loaded or created is skipped, and the caller is not told. A created one
// is placed at z 0 and removed after kEffectLifetime.
void SpawnEffect(App& app, const char* path, Vec3 at) {
  auto& gm = GameManager::Instance(app);
  if (!gm.LoadAsset(path)) return;
  GameObject* fx = Instantiate(app, path);
  if (!fx) return;
  fx->transform()->SetPosition({at.x, at.y, 0});
  app.Destroy(fx, kEffectLifetime);
}
}  // namespace

namespace DrawToPee {

void CharacterController::Start() {
  if (!coll2D) coll2D = Ref<Collider2D>(GetComponent<Collider2D>());
  auto& bus = app().GetService<GameEventBus>();
  bus.StartListening(events::GetToilet, this, &CharacterController::OnGetToilet);
  bus.StartListening(events::RecycleLevel, this, &CharacterController::StopTweens);
  bus.StartListening(events::ChangeSkin, this, &CharacterController::ApplySkin);
  // The event reports only later changes, so the first skin is applied directly.
  ApplySkin();
}

void CharacterController::ApplySkin() {
  if (!skeletonAnimation) return;
  const auto& skins = GetSkinTable(app()).skins();
  int id = UserConfig::Instance(app()).SkinUsing();
  // An id outside the table leaves the skin as it is, as does an empty name below.
  if (id < 0 || id >= static_cast<int>(skins.size())) return;
  const InfoItem& item = skins[static_cast<std::size_t>(id)];
  const std::string& skin = eTypeCharacter == toilet::eTypeCharacter::Male ? item.idSkinMale : item.idSkinFemale;
  if (skin.empty()) return;
  skeletonAnimation->SetSkin(skin);
  skeletonAnimation->SetSlotsToSetupPose();
}

void CharacterController::Update() {
  if (!GameManager::Instance(app()).canControl) return;
  Camera* cam = Camera::main(app());
  if (!cam) return;
  const Input& in = app().GetService<Input>();
  Vec3 p = cam->ScreenToWorldPoint(Vec3{in.mousePosition(), 0});
  p.z = 0;
  if (in.GetMouseButtonDown(0)) {
    if (!PressOnUI(app())) Press(p);
  } else if (in.GetMouseButton(0)) {
    if (!PressOnUI(app())) Hold(p);
  }
  // Unlike press and hold, a release is not tested against the interface: a finger lifted over a
  // button still ends the line. It also stands outside the else chain, so a press and release in
  // one frame are both handled.
  if (in.GetMouseButtonUp(0)) Release();
}

// Each character's own Update sees the same press, so the one picked is compared by ID and the
// others return. A character whose line already reached a goal cannot be drawn again.
void CharacterController::Press(Vec3 p) {
  Collider2D* hit = app().GetService<Physics2D>().OverlapCircle(p.xy(), kPickRadius, CharacterMask(app()));
  auto* picked = hit ? hit->GetComponentInParent<CharacterController>() : nullptr;
  if (!picked || picked->findedToilet || picked->ID != ID) return;
  app().GetService<GameEventBus>().EmitWithData(events::StartDraw, static_cast<int>(eTypeCharacter));
  // The line starts half a unit above the character's position and goes on to the finger. These
  // two points also mean that fingerPositions is never empty while isValid is true, which Hold
  // relies on when it calls back().
  fingerPositions.clear();
  Vec3 pos = transform()->position();
  fingerPositions.push_back({pos.x, pos.y + 0.5f, 0});
  fingerPositions.push_back(p);
  if (lineRenderer) {
    lineRenderer->transform()->SetPosition({0, 0, 0});
    lineRenderer->SetPositions(fingerPositions);
    lineRenderer->gameObject()->SetActive(true);
  }
  isValid = true;
  if (auto* sm = Sounds(app())) sm->PlaySoundMedium("Drawing", true, 1);
}

void CharacterController::Hold(Vec3 p) {
  if (!isValid) return;
  auto* sm = Sounds(app());
  Vec3 q = fingerPositions.back();
  float d = Vec2::Distance(p.xy(), q.xy());
  if (d > kMinStep) {
    Vec2 dir = (p.xy() - q.xy()).Normalized();
    // The ray starts at the last accepted point, not at the finger's previous place. After the
    // finger crosses a wall, the line therefore goes on only once that point has a clear straight
    // way to the finger.
    if (app().GetService<Physics2D>().Raycast(q.xy(), dir, d, BlockLineMask(app()))) {
      // Behind an obstacle: show where the line would go, keep the line as it is.
      if (invalidLineRenderer) {
        invalidLineRenderer->SetPositions({q, p});
        invalidLineRenderer->gameObject()->SetActive(true);
      }
      if (sm) sm->PauseSoundMedium();
    } else {
      if (invalidLineRenderer && invalidLineRenderer->gameObject()->activeSelf())
        invalidLineRenderer->gameObject()->SetActive(false);
      if (sm) sm->UnpauseSoundMedium();
      // The same point goes into both lists: Run follows fingerPositions, while GoalAtLineEnd
      // looks at the drawn line first.
      fingerPositions.push_back(p);
      if (lineRenderer) lineRenderer->positions.push_back(p);
    }
  } else if (sm) {
    sm->PauseSoundMedium();  // the finger rests: so does the drawing sound
  }
  // Tested on each held frame, even when no point was added. The line ends as soon as it touches
  // the goal, without waiting for the finger to lift.
  if (Toilet* goal = GoalAtLineEnd()) {
    if (sm) sm->StopSoundMedium();
    // With isValid false, the later Release returns at once, so EndDraw is not sent twice for one
    // line.
    isValid = false;
    FinishAt(goal);
  }
}

// Both callers clear isValid first. From here on findedToilet makes Press refuse this character.
void CharacterController::FinishAt(Toilet* goal) {
  toilet = Ref<Toilet>(goal);
  findedToilet = true;
  // The run follows fingerPositions, so the goal point goes there as well as
  // on the line: otherwise a line finished by lifting the finger would stop
  // the character short of its goal.
  Vec3 end = goal->transform()->position() + goal->diffGoal;
  fingerPositions.push_back(end);
  if (lineRenderer) lineRenderer->positions.push_back(end);
  app().GetService<GameEventBus>().Emit(events::EndDraw);
}

void CharacterController::Release() {
  if (!isValid) return;
  isValid = false;
  if (auto* sm = Sounds(app())) sm->StopSoundMedium();
  if (Toilet* goal = GoalAtLineEnd()) {
    FinishAt(goal);
    return;
  }
  // A line that missed its goal is hidden and cut to one point. fingerPositions keeps its old
  // points until the next Press clears them.
  if (lineRenderer) {
    lineRenderer->SetPositionCount(1);
    lineRenderer->gameObject()->SetActive(false);
  }
  if (invalidLineRenderer) invalidLineRenderer->gameObject()->SetActive(false);
}

// The ray is so short that it acts as a point test at the line's end. Without a drawn line the
// last finger point is used. A goal that does not match this character's type counts as no goal.
Toilet* CharacterController::GoalAtLineEnd() {
  Vec3 last = lineRenderer && lineRenderer->positionCount() > 0 ? lineRenderer->positions.back()
                                                                 : fingerPositions.back();
  RaycastHit2D hit = app().GetService<Physics2D>().Raycast(last.xy(), Vec2{1, 0}, kGoalProbe, ToiletMask(app()));
  if (!hit) return nullptr;
  auto* goal = hit.collider->GetComponentInParent<Toilet>();
  return goal && goal->Match(eTypeCharacter) ? goal : nullptr;
}

void CharacterController::PlayAnimation(const char* name, bool loop) {
  if (skeletonAnimation) skeletonAnimation->SetAnimation(0, name, loop);
}

void CharacterController::Run() {
  PlayAnimation("Run", true);
  // A length of 8 gives a run of 8 * 0.25 = 2 seconds, so a longer line takes longer to run.
  float duration = Pee::Utility::CalculateLengthOfLine(fingerPositions, &app().log()) * kRunScale;
  // The callback below captures its own copy of this list, so it does not depend on
  // fingerPositions staying unchanged.
  std::vector<Vec3> points{transform()->position()};  // the tween's waypoint 0 is where it starts
  points.insert(points.end(), fingerPositions.begin(), fingerPositions.end());
  Transform* t = transform();
  app().GetService<Tweens>()
      .Path(t, fingerPositions, duration, PathType::Linear, 10)
      .SetEase(Ease::Linear)
      .OnWaypointChange([t, points](int i) {
        // Leg i goes from points[i] to points[i + 1]. If x goes from 1 to 3 the scale becomes 1,
        // and from 1 to -2 it becomes -1, a mirror image. A vertical leg keeps the last facing,
        // and the last waypoint has no leg after it.
        auto k = static_cast<std::size_t>(i);
        if (i < 0 || k + 1 >= points.size() || points[k + 1].x == points[k].x) return;
        t->SetLocalScale({points[k + 1].x > points[k].x ? 1.0f : -1.0f, 1, 1});
      })
      .OnComplete([this] { Arrive(); });
}

void CharacterController::Arrive() {
  // Off before anything else, so a character standing at its goal is no longer something for
  // others to run into.
  if (coll2D) coll2D->SetEnabled(false);
  if (!toilet || !toilet->Active(hasToiletPaper)) return;  // waits; the countdown decides
  if (toiletPaper) {
    toiletPaper->transform()->SetParent(toilet->transform(), false);
    toiletPaper->transform()->SetLocalPosition({0, -0.66f, 0});
  }
  // This character listens to the event too, but OnGetToilet ignores true.
  app().GetService<GameEventBus>().EmitWithData(events::GetToilet, true);
  SpawnEffect(app(), "VFX/VFX_Confetti", transform()->position());
  if (auto* sm = Sounds(app())) sm->PlaySound("GetGoal");
  auto* level = GetComponentInParent<LevelController>(true);
  // Without a level above it the goal is taken to be a toilet. "Win 2" plays once, while "Win 1"
  // loops.
  bool toilets = !level || level->eTypeGoal == toilet::eTypeGoal::Toilet;
  PlayAnimation(toilets ? "Win 2" : "Win 1", !toilets);
}

void CharacterController::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->CompareTag("ToiletPaper")) return;
  hasToiletPaper = true;
  toiletPaper = Ref<GameObject>(other->gameObject());
  // With its collider off the item cannot be picked up a second time, by this character or
  // another.
  other->SetEnabled(false);
  // Parenting first and then zeroing the local position puts the item exactly on the anchor, or on
  // the character itself if there is no anchor.
  other->transform()->SetParent(anchorToiletPaper ? anchorToiletPaper.get() : transform(), false);
  other->transform()->SetLocalPosition({0, 0, 0});
  if (auto* sm = Sounds(app())) sm->PlaySound("Rescue");
}

void CharacterController::OnCollisionEnter2D(const Collision2D& c) {
  if (!c.gameObject || !(c.gameObject->CompareTag("Player") || c.gameObject->CompareTag("Trap"))) return;
  Vibration::Vibrate(app(), kHitVibrationMs);
  auto* sm = Sounds(app());
  if (sm) sm->PlaySound("GetHit");
  StopTweens();
  PlayAnimation("Lose", false);
  // The hit sound, vibration and "Lose" pose above happen on each such collision. What follows is
  // skipped once a loss has been announced, because OnGetToilet has set endgame by then.
  if (endgame) return;
  if (sm) sm->PlaySound("Pee", false, 0.2f);
  // Every character hears this and stops, this one included, so only the
  // first collision of the level announces a loss.
  app().GetService<GameEventBus>().EmitWithData(events::GetToilet, false);
  // A contact may come without points; the effect then appears at the character's own position.
  Vec3 at = c.contactCount() > 0 ? Vec3{c.GetContact(0).point, 0} : transform()->position();
  SpawnEffect(app(), "VFX/VFX_Hit", at);
}

// Reads the data sent with the event: true is another character's arrival and must not stop this
// one, while false ends the run for all who listen.
void CharacterController::OnGetToilet() {
  if (app().GetService<GameEventBus>().GetDataBool(events::GetToilet)) return;
  endgame = true;
  StopTweens();
}

void CharacterController::StopTweens() { app().GetService<Tweens>().Kill(gameObject()); }

}  // namespace DrawToPee
}  // namespace pt::toilet
