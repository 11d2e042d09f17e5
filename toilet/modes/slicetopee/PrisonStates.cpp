// The character's pauses, its end (lose, win, death, recycling) and its own sounds.
#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "toilet/Events.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/slicetopee/PrisonMovement.h"
#include "toilet/profile/UserConfig.h"

namespace pt::toilet::SliceToPee {

namespace {
constexpr float kGoalSoundDelay = 0.2f;
constexpr float kEffectLifetime = 3.0f;  // the effects are one-shot and never remove themselves

bool SoundOn(App& app) { return UserConfig::Instance(app).Sound(); }

void SpawnEffect(App& app, const char* path, Vec3 at) {
  if (!GameManager::Instance(app).LoadAsset(path)) return;
  GameObject* fx = Instantiate(app, path);
  if (!fx) return;
  fx->transform()->SetPosition({at.x, at.y, 0});
  app.Destroy(fx, kEffectLifetime);
}

Seq AfterPause(Ref<PrisonMovement> self) {
  co_await Wait(PrisonMovement::kPauseSeconds);
  // The probes are not read during the pause, so the old answers are dropped and the next step
  // asks them anew.
  self->isCharacterBlocked = false;
  self->isObstacleBlocked = false;
  if (self->rb) self->rb->SetSharedMaterial(self->noFrictionMaterial);
  // A character that left play during the pause stays stopped.
  self->isAllowRun = self->inPlay();
}

Seq LoseAfter(Ref<PrisonMovement> self, float delay) {
  co_await Wait(delay);
  // Pee tests inPlay_ itself, so a character that won or died during the delay does not lose as
  // well.
  self->Pee();
}

}  // namespace

// ---------------------------------------------------------------- pauses

void PrisonMovement::ResetVelocity() {
  // At most one pause runs: a new block replaces the old pause and waits the full half second
  // again.
  if (pause_) StopSequence(pause_);
  isAllowRun = false;
  if (!isSwimming) characterAnimator().ChangeState(eTypeMovement::Grounded);
  // Held for the length of the pause; AfterPause puts noFrictionMaterial back.
  if (rb) rb->SetSharedMaterial(frictionMaterial);
  // Owned by the character: a character destroyed or put away during its
  // pause never wakes up again.
  pause_ = StartSequence(AfterPause(Ref<PrisonMovement>(this)));
}

void PrisonMovement::Restore() {
  if (inPlay_) isAllowRun = true;
}

// ---------------------------------------------------------------- the end

void PrisonMovement::LeavePlay() {
  // A pending delayed loss is not stopped here; when it fires, Pee sees this flag and returns.
  inPlay_ = false;
  isAllowRun = false;
  if (pause_) StopSequence(pause_);
  pause_ = 0;
}

void PrisonMovement::RecycleLevel() {
  LeavePlay();
  if (lose_) StopSequence(lose_);
  if (rb) {
    // The object is not destroyed, only taken out of the physics together with its collider.
    rb->SetSimulated(false);
    rb->SetVelocity({0, 0});
  }
  if (cc) cc->SetEnabled(false);
}

void PrisonMovement::EndGame() {
  app().log().Info("======EndGame======");
  // When the event's data is true the character does nothing; otherwise it loses at once.
  if (!app().GetService<GameEventBus>().GetDataBool(events::EndGame)) Lose(0);
}

void PrisonMovement::Lose(float delay) {
  // A character held by a pause, a punch or a rescue has isAllowRun off and is passed over, while
  // a prisoner can lose although it stands still. Once a delayed loss is pending, further calls
  // are ignored, even one with no delay.
  if (!(isAllowRun || isPrisoner()) || !inPlay_ || losing_) return;
  if (delay <= 0) {
    Pee();
    return;
  }
  losing_ = true;
  lose_ = StartSequence(LoseAfter(Ref<PrisonMovement>(this), delay));
}

void PrisonMovement::Pee() {
  if (!inPlay_) return;
  LeavePlay();
  // The body stays simulated, unlike after a win, so only its present speed is removed.
  SetVelocity({0, 0});
  characterAnimator().ChangeState(eTypeMovement::Lose);
  if (auto* sm = SoundManager::Find(app())) sm->PlaySound("Pee");
  // The level's one loss: however many characters lose, one menu and one failure.
  if (LevelHooks* hooks = FindLevelHooks(app())) hooks->LoseGame();
}

void PrisonMovement::WinPee() {
  // There is no inPlay_ test here, and each call adds one to characterHasPee. OnTriggerEnter2D
  // hands a goal only characters that are in play.
  LeavePlay();
  if (rb) {
    rb->SetSimulated(false);
    rb->SetVelocity({0, 0});
  }
  if (cc) cc->SetEnabled(false);
  newVelocity = {0, 0};
  characterAnimator().ChangeState(eTypeMovement::Win2);
  if (auto* sm = SoundManager::Find(app())) sm->PlaySound("GetToilet", false, kGoalSoundDelay);
  if (LevelHooks* hooks = FindLevelHooks(app())) hooks->characterHasPee += 1;
}

void PrisonMovement::Dance() {
  if (auto* sm = SoundManager::Find(app())) sm->PlaySound("GetDoor", false, kGoalSoundDelay);
  // Unlike WinPee, this adds nothing to characterHasPee.
  LeavePlay();
  if (rb) rb->SetSimulated(false);
  if (cc) cc->SetEnabled(false);
  characterAnimator().ChangeState(eTypeMovement::Win1);
}

void PrisonMovement::Die() {
  // Once it has left play (lost, won, put away) nothing more happens to it:
  // a laser still crossing a character that lost there kills no one.
  if (!inPlay_ || destroyRequested() || gameObject()->destroyRequested()) return;
  // Done before the level and the event listeners hear of the death, so a Die called back from
  // them returns at once.
  LeavePlay();
  App& a = app();
  if (LevelHooks* hooks = FindLevelHooks(a)) hooks->RemoveCharacter(*this, true);
  a.GetService<GameEventBus>().Emit(events::ResetTargetCamera);
  if (auto* sm = SoundManager::Find(a)) sm->PlaySound("HitHuman");
  SpawnEffect(a, "VFX/VFX_CharacterDie", transform()->position());
  // Requested last, since the steps above still use the character and its position.
  a.Destroy(gameObject());
}

// ---------------------------------------------------------------- own sounds

void PrisonMovement::PlaySound(const std::string& clip, bool isLoop) {
  if (!SoundOn(app()) || !audioSourcePrison) return;
  auto* sm = SoundManager::Find(app());
  // A clip the manager does not supply is skipped silently.
  AudioClipPtr c = sm ? sm->GetCatchedAudioClip(clip) : nullptr;
  if (!c) return;
  if (!isLoop) {
    audioSourcePrison->PlayOneShot(c);
    return;
  }
  // The source holds one looping clip, so a new loop replaces the one before; the one-shot branch
  // above leaves the clip as it is.
  audioSourcePrison->SetClip(c);
  audioSourcePrison->loop = true;
  audioSourcePrison->Play();
}

void PrisonMovement::StopSound() {
  if (SoundOn(app()) && audioSourcePrison) audioSourcePrison->Stop();
}

void PrisonMovement::PauseSound() {
  if (SoundOn(app()) && audioSourcePrison) audioSourcePrison->Pause();
}

void PrisonMovement::ResumeSound() {
  if (SoundOn(app()) && audioSourcePrison) audioSourcePrison->UnPause();
}

}  // namespace pt::toilet::SliceToPee
