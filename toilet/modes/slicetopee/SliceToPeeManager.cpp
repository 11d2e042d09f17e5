/*
 * Runs a level from the first dig to the end menu. Each frame Dig turns the held finger into
 * erased ground, and the first dig also frees the characters. They are kept in walking order, so
 * the camera can follow the last entry, and losing the last one can lose the level. WinGame and
 * LoseGame share the levelEnded_ latch: whichever comes first takes control away, stops the
 * countdown and starts a delayed menu. OnStartLevel clears that state for the next level.
 */
#include "toilet/modes/slicetopee/SliceToPeeManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/terrain/Terrain.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/drawtopee/Vibration.h"
#include "toilet/modes/slicetopee/CameraManager.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {

using SliceToPee::eDirection;
using SliceToPee::PrisonMovement;

namespace {
GameEventBus& Bus(App& app) { return app.GetService<GameEventBus>(); }

// Whether `a` goes before `b` in the list of direction `d` (strictly: equal
// coordinates keep the order of arrival).
bool Precedes(eDirection d, Vec3 a, Vec3 b) {
  // The one furthest along must end up last, because GetCharacterTarget takes the back of the
  // list. For Left that means larger x first: 3, 2, 1. None is ordered like Right.
  switch (d) {
    case eDirection::Left: return a.x > b.x;
    case eDirection::Up: return a.y < b.y;
    case eDirection::Down: return a.y > b.y;
    case eDirection::None:
    case eDirection::Right: break;
  }
  return a.x < b.x;
}
}  // namespace

void SliceToPeeManager::Start() {
  App& a = app();
  // The listeners are in place before the level is started below, so events sent during its start
  // can already reach this manager.
  a.GetService<EventManager>().RegisterClientEventListener(ClientEventType::ShowTimer, this);
  registered_ = true;
  Bus(a).StartListening(events::ResetTargetCamera, this, &SliceToPeeManager::ResetTargetCamera);
  Bus(a).StartListening(events::EndGame, this, &SliceToPeeManager::OnEndGame);
  OnStartLevel(GameManager::Instance(a).LoadLevel(), true);
  UIManager::Instance(a).ShowIngameMenu();
}

void SliceToPeeManager::OnDestroy() {
  // Without a completed registration in Start there is nothing to take back.
  if (!registered_) return;
  app().GetService<EventManager>().UnRegisterClientEventListener(ClientEventType::ShowTimer, this);
  registered_ = false;
}

void SliceToPeeManager::OnStartLevel(GameObject* level, bool newLevel) {
  ModeManager::OnStartLevel(level, newLevel);
  // A level built before the last one's menu came: that menu belongs to no level now.
  if (endSeq_ != 0) StopSequence(endSeq_);
  endSeq_ = 0;
  levelEnded_ = won_ = false;
  currentLevel = Ref<SliceToPee::LevelController>(
      level ? level->GetComponentInChildren<SliceToPee::LevelController>(true) : nullptr);
  CameraManager::Instance(app()).OnStartLevel(currentLevel.get());
  startPlayGame = false;
  characterHasPee = 0;
  // The end of the previous level switched control off, so each new level has to switch it on
  // again.
  GameManager::Instance(app()).canControl = true;
}

void SliceToPeeManager::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
  if (type != ClientEventType::ShowTimer) return;
  // With no level controller the countdown still gets a length: 30 seconds plus the usual extra.
  int seconds = currentLevel ? currentLevel->countdownSeconds() : 30 + SliceToPee::LevelController::kCountdownExtra;
  app().log().Info("========设置计时========={}", seconds);
  Bus(app()).EmitWithData(events::CountDown, seconds);
}

void SliceToPeeManager::Update() {
  // Losing control in mid-drag would otherwise leave the slice effect running, as Dig is no longer
  // called to stop it.
  if (GameManager::Instance(app()).canControl) Dig();
  else if (sliceVFX) sliceVFX->Stop();
}

void SliceToPeeManager::Dig() {
  App& a = app();
  const Input& in = a.GetService<Input>();
  Camera* cam = Camera::main(a);
  // The null test of cam comes before its use below: without a main camera the finger counts as
  // released. A press over the UI does not dig either.
  bool held = in.GetMouseButton(0) && cam && !UIManager::Instance(a).IsPoiterUI();
  if (!held) {
    if (sliceVFX) sliceVFX->Stop();
    return;
  }
  Vec2 p = cam->ScreenToWorldPoint(Vec3{in.mousePosition(), 0}).xy();
  // This test uses size, not the smaller digRadius. With the default values, ground 1 unit from
  // the finger passes it and starts play, although the erased circle reaches only 0.4.
  if (!a.GetService<Physics2D>().OverlapCircle(p, size, layerGround)) {
    if (sliceVFX) sliceVFX->Stop();
    return;
  }
  if (sliceVFX) {
    sliceVFX->transform()->SetPosition({p.x, p.y, 0});
    if (!sliceVFX->isPlaying()) sliceVFX->Play();
  }
  Vibration::Vibrate(a, kDigVibrationMs);
  if (!startPlayGame) {
    // The first dig of the level lets the characters walk.
    if (currentLevel) currentLevel->SetCharactersFree(true);
    startPlayGame = true;
    a.log().Info("=====levelController.timePlay====={}", currentLevel ? currentLevel->timePlay : 0);
  }
  float now = a.time().time();
  // The initial lastDigSound_ lies far in the past, so the first dig sounds at once; after that a
  // held finger repeats the sound no sooner than kDigSoundGap.
  if (now - lastDigSound_ >= kDigSoundGap) {
    lastDigSound_ = now;
    if (auto* sm = SoundManager::Find(a)) sm->PlaySound("Digging");
  }
  a.GetService<Terrain>().Erase(p, digRadius, layerGround);
}

void SliceToPeeManager::PruneCharacters() {
  std::erase_if(characters, [](const Ref<PrisonMovement>& c) { return !c || c->destroyRequested(); });
}

void SliceToPeeManager::AddCharacter(PrisonMovement* character) {
  if (!character) return;
  // Pruning must come first, since the ordering below reads the transform of every listed
  // character.
  PruneCharacters();
  for (const auto& c : characters)
    if (c.get() == character) return;
  Vec3 pos = character->transform()->position();
  // Inserts before the first entry the newcomer precedes. Walking Right with x 1 and 3 listed, a
  // newcomer at 2 lands between them, and one at 3 goes to the end.
  auto at = std::find_if(characters.begin(), characters.end(), [&](const Ref<PrisonMovement>& c) {
    return Precedes(currentTriggerMovement, pos, c->transform()->position());
  });
  characters.insert(at, Ref<PrisonMovement>(character));
}

bool SliceToPeeManager::RemoveCharacter(PrisonMovement* character, bool checkLose) {
  // The search runs before pruning, so a character already marked for destruction still counts as
  // a real removal. A null argument matches nothing, not even an emptied Ref.
  auto at = std::find_if(characters.begin(), characters.end(),
                         [character](const Ref<PrisonMovement>& c) { return character && c.get() == character; });
  if (at == characters.end()) return false;
  characters.erase(at);
  // Dead entries must not keep the level going: without this the list could look occupied after
  // the last live character left.
  PruneCharacters();
  if (checkLose && characters.empty()) LoseGame();
  return true;
}

PrisonMovement* SliceToPeeManager::GetCharacterTarget() {
  PruneCharacters();
  return characters.empty() ? nullptr : characters.back().get();
}

void SliceToPeeManager::ResetTargetCamera() {
  auto& camera = CameraManager::Instance(app());
  PrisonMovement* t = GetCharacterTarget();
  if (!t) {
    camera.SetTargetFollow(nullptr);
    return;
  }
  // An unchanged target returns here, so the prisoner check below runs only when the view moves to
  // another character.
  if (camera.targetFollow.get() == t->transform()) return;
  camera.targetFollow = Ref<Transform>(t->transform());
  camera.SetTargetFollow(t->transform());
  // The view passing to a prisoner means nobody is left to free it.
  if (t->isPrisoner()) t->Lose(kPrisonerLoseDelay);
}

void SliceToPeeManager::OnEndGame() {
  // The countdown running out: the level's one loss (this manager's own
  // EndGame5 comes back here and finds the level ended).
  if (!Bus(app()).GetDataBool(events::EndGame)) LoseGame();
}

void SliceToPeeManager::WinGame() {
  if (levelEnded_) return;
  // The latch is set before any event goes out, so a loss reported by a listener in response finds
  // the level ended and does nothing.
  levelEnded_ = won_ = true;
  App& a = app();
  GameManager::Instance(a).canControl = false;
  // The true value tells OnEndGame that this end is a win, so it does not call LoseGame.
  Bus(a).EmitWithData(events::EndGame, true);
  Bus(a).Emit(events::StopCountDown);
  auto& user = UserConfig::Instance(a);
  // Progress moves on before the menu delay, so it does not depend on the menu being reached.
  user.SetCurLevel(user.CurLevel() + 1);
  endSeq_ = StartSequence(WinSequence(a));
}

void SliceToPeeManager::LoseGame() {
  if (levelEnded_) return;
  levelEnded_ = true;
  won_ = false;
  App& a = app();
  GameManager::Instance(a).canControl = false;
  if (auto* sm = SoundManager::Find(a)) sm->PlaySound("Pee", false, kPeeDelay);
  // A countdown left running could end the next level (a quick replay).
  Bus(a).Emit(events::StopCountDown);
  VexaTool(a).AddLevelFail(UserConfig::Instance(a).CurLevel());
  endSeq_ = StartSequence(LoseSequence(a));
  // Every character still in play loses by itself on this.
  Bus(a).EmitWithData(events::EndGame, false);
}

// The sequence gets the App and no manager, and looks up the in-game menu only after the wait,
// when it may no longer exist.
Seq SliceToPeeManager::WinSequence(App& app) {
  co_await Wait(kWinMenuDelay);
  if (IngameMenu* hud = UIManager::Instance(app).FindIngameMenu()) hud->Hide();
  app.trace().Write("slicetopee.menu", {{"menu", "win"}});
  UIManager::Instance(app).ShowWinMenu();
}

Seq SliceToPeeManager::LoseSequence(App& app) {
  co_await Wait(kLoseMenuDelay);
  if (IngameMenu* hud = UIManager::Instance(app).FindIngameMenu()) hud->Hide();
  app.trace().Write("slicetopee.menu", {{"menu", "lose"}});
  UIManager::Instance(app).ShowLoseMenu();
}

}  // namespace pt::toilet
