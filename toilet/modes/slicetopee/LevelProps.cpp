/*
 * Implements what characters meet in a level: goals, breakable pieces, bombs, lasers, moving
 * monsters and waiters, plus screen walls and a landing sound. Contacts or callers trigger most
 * props, while delayed results run as coroutines that hold Refs, because the objects involved may
 * be destroyed during the wait. A goal's delayed check is what ends the level with a win.
 */
#include <cmath>
#include <numbers>

#include "engine/content/Content.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/slicetopee/CameraManager.h"
#include "toilet/modes/slicetopee/LevelProps.h"
#include "toilet/modes/slicetopee/SliceToPeeManager.h"

namespace pt::toilet {

namespace {
constexpr float kEffectLifetime = 3.0f;  // the effects are one-shot and never remove themselves

void SpawnEffect(App& app, const char* path, Vec3 at) {
  // Checking the asset first makes a missing effect a silent skip.
  if (!GameManager::Instance(app).LoadAsset(path)) return;
  GameObject* fx = Instantiate(app, path);
  if (!fx) return;
  fx->transform()->SetPosition({at.x, at.y, 0});
  app.Destroy(fx, kEffectLifetime);
}

void PlaySound(App& app, const char* name) {
  if (auto* sm = SoundManager::Find(app)) sm->PlaySound(name);
}
}  // namespace

namespace SliceToPee {

// --- goal flag ---------------------------------------------------------------

void GoalFlag::InteractCharacter(PrisonMovement& character) {
  // A character of the wrong sex is ignored, with no effect or sound.
  if (character.eTypeSex != eTypeSex) return;
  PrisonMovement* characterMovement = &character;
  App& a = app();
  characterInteract = Ref<PrisonMovement>(characterMovement);
  Vec3 flag = transform()->position();
  SpawnEffect(a, "VFX/VFX_Confetti", flag);
  PlaySound(a, "Confetti");
  // Each goal type has its own standing offset: for a flag at (2, 1) the toilet puts the character
  // at (2.15, 1.5), the door at (2, 0.45).
  if (eTypeGoal == toilet::eTypeGoal::Toilet) {
    characterMovement->transform()->SetPosition({flag.x + 0.15f, flag.y + 0.5f, 0});
    characterMovement->WinPee();
  } else {
    characterMovement->transform()->SetPosition({flag.x, flag.y - 0.55f, 0});
    characterMovement->Dance();
  }
  StartSequence(Check(a, characterInteract));
}

Seq GoalFlag::Check(App& app, Ref<PrisonMovement> who) {
  co_await Wait(kCheckDelay);
  auto& manager = SliceToPeeManager::Instance(app);
  // checkLose is false because an empty list here means everyone arrived, which is a win, not a
  // loss.
  manager.RemoveCharacter(who.get(), false);
  app.GetService<GameEventBus>().Emit(events::ResetTargetCamera);
  app.log().Info("剩余角色数量：{}", manager.characters.size());
  // A remaining target means someone is still on the way, so the level goes on.
  if (manager.GetCharacterTarget()) co_return;
  CameraManager::Instance(app).SetTargetFollow(nullptr);
  manager.WinGame();
}

// --- breakable ground and boxes ---------------------------------------------

void GroundBreak::Break() { app().Destroy(gameObject()); }

void BoxBreak::Break() {
  // Several contacts can ask for the same break; the flag keeps the effect and sound to one.
  if (isBroke) return;
  isBroke = true;
  SpawnEffect(app(), "VFX/VFX_BreakBox", transform()->position());
  PlaySound(app(), "BreakWood");
  app().Destroy(gameObject());
}

void BoxDamage::Start() {
  if (transform()->childCount() > 0) graphic = Ref<Transform>(transform()->GetChild(0));
  if (!graphic) return;
  // One turn a second, each loop going on from where the last one ended.
  Transform* g = graphic.get();
  // The end angle grows by 359 each loop: from 0 to 359, then to 718, without snapping back.
  app().GetService<Tweens>()
      .LocalRotate(g, g->localRotationZ() + kDegreesPerSecond, 1.0f)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);
}

// --- bomb -------------------------------------------------------------------

void Bomb::Awake() {
  if (!rb) rb = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  if (!col) col = Ref<Collider2D>(GetComponent<Collider2D>());
  if (!audioSource) audioSource = Ref<AudioSource>(GetComponent<AudioSource>());
}

void Bomb::OnCollisionEnter2D(const Collision2D& c) {
  if (!c.collider) return;
  if (auto* who = PrisonMovement::Of(c.collider)) Activation(who);
}

void Bomb::Activation(PrisonMovement* prison) {
  // A bomb is taken once, and a character carries one at a time; a bomb refused for that reason
  // stays available to others.
  if (activation || !prison || prison->isCarrying) return;
  App& a = app();
  activation = true;
  carrier_ = Ref<PrisonMovement>(prison);
  // With its collider off, the carried bomb no longer bumps into things.
  if (col) col->SetEnabled(false);
  a.GetService<Tweens>()
      .Scale(transform(), Vec3{kPulseScale, kPulseScale, kPulseScale}, kPulseSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Yoyo);
  // Kinematic and without velocity, the body stays with its carrier instead of falling or
  // drifting.
  if (rb) rb->SetIsKinematic(true);
  if (rb) rb->SetVelocity({});
  Transform* anchor = prison->anchorBomb ? prison->anchorBomb.get() : prison->transform();
  transform()->SetParent(anchor, false);
  // Zeroing the local position puts the bomb exactly on the anchor, wherever it was touched.
  transform()->SetLocalPosition({0, 0, 0});
  if (audioSource)
    if (auto* sm = SoundManager::Find(a))
      if (AudioClipPtr clip = sm->GetCatchedAudioClip("BombFiring")) audioSource->PlayOneShot(clip);
  prison->CarryBomb();
  if (vfx_loop) vfx_loop->Play();
  // The lambda captures nothing on purpose: a coroutine's parameters are copied into its frame,
  // while captures would die with the temporary lambda.
  StartSequence([](Ref<Bomb> self, float wait) -> Seq {
    co_await Wait(wait);
    if (self) self->Explode();
  }(Ref<Bomb>(this), duration));
}

void Bomb::Explode() {
  App& a = app();
  if (vfx_loop) vfx_loop->Stop();
  Vec3 at = transform()->position();
  SpawnEffect(a, "VFX/VFX_Explosion", at);
  // The carrier may have died or left during the countdown, so the Ref is tested.
  if (carrier_) carrier_->ExitBomb();
  PlaySound(a, "BombExplosion");
  LayerMask mask = SliceToPeeManager::Instance(a).obstacleLayer;
  // The blast only destroys GroundBreak objects on the obstacle layers; boxes and characters in
  // range are untouched. A piece that merely overlaps the circle goes entirely.
  for (Collider2D* c : a.GetService<Physics2D>().OverlapCircleAll(at.xy(), radius, mask))
    if (auto* ground = c->GetComponent<GroundBreak>()) ground->Break();
  a.Destroy(gameObject());
}

// --- laser ------------------------------------------------------------------

void Laser::Start() {
  if (lineRenderer) lineRenderer->SetPositionCount(2);
  if (hitVfx) hitVfx->Play();
}

void Laser::Update() {
  if (!pointStart || !lineRenderer) return;
  Vec3 from = pointStart->position();
  // Degrees become radians for the direction: 0 points right (1, 0), 90 points up (0, 1). The
  // rotation is local, so a parent's turn is not included.
  float angle = transform()->localRotationZ() * std::numbers::pi_v<float> / 180.0f;
  Vec2 d{std::cos(angle), std::sin(angle)};
  lineRenderer->SetPosition(0, from);
  auto hits = app().GetService<Physics2D>().RaycastAll(from.xy(), d, kInfinity, layerMaskBlockLaser);
  const RaycastHit2D* nearest = nullptr;
  float best = 0;
  // The nearest hit is found by distance, without relying on the order of the results: hits at 4
  // and 2.5 give 2.5.
  for (const RaycastHit2D& h : hits) {
    float dist = Vec2::Distance(from.xy(), h.point);
    if (!nearest || dist < best) {
      nearest = &h;
      best = dist;
    }
  }
  if (nearest) {
    HitActivation(*nearest);
    return;
  }
  Vec2 end = from.xy() + d * kFreeLength;
  lineRenderer->SetPosition(1, {end.x, end.y, from.z});
}

// Runs in every frame in which the beam is blocked, so Die() can be called more than once on the
// same character.
void Laser::HitActivation(const RaycastHit2D& hit) {
  Vec3 p{hit.point.x, hit.point.y, pointStart->position().z};
  lineRenderer->SetPosition(1, p);
  if (hitVfx) hitVfx->transform()->SetPosition(p);
  if (hit.collider && hit.collider->CompareTag("Player"))
    if (auto* who = PrisonMovement::Of(hit.collider)) who->Die();
}

// --- back-and-forth monster -----------------------------------------------------

void MonsterMoveYoYo::Start() {
  PlayMonsterSound(app(), audioSource.get());
  Transform* t = transform();
  app().GetService<Tweens>()
      .Move(t, targetPos, duration)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Yoyo)
      .OnStepComplete([t] {
        // Negating x mirrors the figure at each end (1.5, -1.5, 1.5), so the scale set in the
        // template decides which way it faces first.
        Vec3 s = t->localScale();
        t->SetLocalScale({-s.x, s.y, s.z});
      });
}

}  // namespace SliceToPee

// --- waiter -----------------------------------------------------------------

void Waiter::Die(float delay, std::function<void()> onDie) {
  // The first call wins; the callback of a later one is dropped.
  if (dying) return;
  dying = true;
  // A dying waiter can no longer be touched or found by its collider.
  if (auto* c = GetComponent<Collider2D>()) c->SetEnabled(false);
  callback = std::move(onDie);
  if (delay <= 0) {
    App& a = app();
    if (callback) callback();
    SpawnEffect(a, "VFX/VFX_CharacterDie", transform()->position());
    a.Destroy(gameObject());
    return;
  }
  StartSequence(DieSequence(app(), Ref<Waiter>(this), delay));
}

Seq Waiter::DieSequence(App& app, Ref<Waiter> self, float delay) {
  co_await Wait(delay);
  if (!self) co_return;
  if (self->callback) self->callback();
  // The callback itself may destroy the waiter, so the Ref is tested again before its transform is
  // used.
  if (!self) co_return;
  SpawnEffect(app, "VFX/VFX_CharacterDie", self->transform()->position());
  app.Destroy(self->gameObject());
}

// --- screen border ------------------------------------------------------------

void CameraCollider::Start() {
  StartSequence([](App& app, Ref<CameraCollider> self) -> Seq {
    co_await Wait(kDelay);
    Camera* cam = Camera::main(app);
    if (!self || !cam) co_return;
    // Pixel (0, 0) is the bottom-left corner; with the camera at the origin, its absolute
    // coordinates are half the view's width and height.
    Vec3 corner = cam->ScreenToWorldPoint(Vec3{0, 0, 0});
    self->Place(std::fabs(corner.x), std::fabs(corner.y));
  }(app(), Ref<CameraCollider>(this)));
}

void CameraCollider::Place(float a, float b) {
  auto put = [](Ref<Transform>& t, Vec3 pos, Vec3 scale) {
    if (!t) return;
    t->SetPosition(pos);
    t->SetLocalScale(scale);
  };
  // The 0.5 is half a wall's thickness, which puts the inner faces on the view's edge: with a = 3
  // and b = 5 the left wall is centred at -3.5, spans -4 to -3 and is 10 high.
  put(boxLeft, {-0.5f - a, 0, 0}, {1, 2 * b, 0});
  put(boxRight, {a + 0.5f, 0, 0}, {1, 2 * b, 0});
  put(boxTop, {0, b + 0.5f, 0}, {2 * a, 1, 0});
  put(boxBottom, {0, -0.5f - b, 0}, {2 * a, 1, 0});
}

// --- ground sound -------------------------------------------------------------

void GroundDetecter::OnCollisionEnter2D(const Collision2D& c) {
  if (!c.collider) return;
  Transform* parent = c.collider->transform()->parent();
  // The tag is looked for on the parent of the collider that was hit, so a collider without a
  // parent makes no sound.
  if (parent && parent->gameObject()->CompareTag("Spliter")) PlaySound(app(), "GroundHit");
}

}  // namespace pt::toilet
