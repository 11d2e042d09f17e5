/*
 * Plays out a level from a chosen amount of ink. Start subscribes to EndGame and prepares the HUD;
 * a button then leads through InkForStars to EndDraw, which starts the countdown, or to Lose,
 * which raises EndGame itself. Either outcome arrives in OnEndGame, where isEnd lets just the
 * first one through to the win sequence or the delayed lose menu.
 */
#include "dog/ui/StandInLevel2.h"

#include "dog/Events.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/SoundManager2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/IngameMenu2.h"
#include "dog/ui/LevelFlow2.h"
#include "dog/ui/UIManager2.h"

namespace pt::dog {


void StandInLevel2::Start() {
  LevelBase2::Start();
  Bus(app()).StartListening(events::EndGame, this, &StandInLevel2::OnEndGame);
  listening_ = true;
  if (playButtons) playButtons->SetActive(true);
  maxLengthLine = targetLevels[0] + targetLevels[1] + targetLevels[2];
  // The hint shows by itself until the first level has been passed.
  if (!UserConfig2::Instance(app()).CustomLevel()) ActiveHint(UserConfig2::Instance(app()).BestLevel() == 1);
  else ActiveHint(false);
  // A level built without going through a menu (the frame's start) still gets its HUD.
  if (auto* hud = IngameMenu2::Find(app()); hud && !hud->gameObject()->activeInHierarchy())
    UIManager2::Instance(app()).ShowIngameMenu();
  if (auto* hud = IngameMenu2::Find(app())) {
    // With the default 40, 30, 30 the total is 100 and the anchors are 0.4, 0.3 and 0.3.
    hud->SetStarAnchor({targetLevels[0] / maxLengthLine, targetLevels[1] / maxLengthLine, targetLevels[2] / maxLengthLine});
    hud->SetProgress(0);
  }
}

void StandInLevel2::OnDestroy() {
  if (!listening_) return;
  if (auto* bus = app().TryService<GameEventBus>()) bus->StopListening(events::EndGame, this, &StandInLevel2::OnEndGame);
  listening_ = false;
}

void StandInLevel2::ActiveHint(bool active) {
  if (hintObj && hintObj->activeSelf() != active) hintObj->SetActive(active);
}

float StandInLevel2::InkForStars(int n) const {
  // The thresholds are taken from the last backwards (StarScore): three stars
  // within t2, two within t2 + t1, one within the total.
  float t0 = targetLevels[0], t1 = targetLevels[1], t2 = targetLevels[2];
  // The defaults give 15, 45 and 80, the middles of the bands 0 to 30, 30 to 60 and 60 to 100.
  switch (n) {
    case 3: return t2 * 0.5f;
    case 2: return t2 + t1 * 0.5f;
    default: return t2 + t1 + t0 * 0.5f;
  }
}

int StandInLevel2::CalculateScore() const {
  return StarScore(curLengthLine, targetLevels[0], targetLevels[1], targetLevels[2]);
}

void StandInLevel2::EndDraw(float ink) {
  // One line per level: a second press, or one after the end, changes nothing.
  if (drawn_ || isEnd) return;
  drawn_ = true;
  // Kept for CalculateScore, which turns this ink into stars.
  curLengthLine = ink;
  ActiveHint(false);
  if (playButtons) playButtons->SetActive(false);
  if (auto* hud = IngameMenu2::Find(app())) hud->SetProgress(maxLengthLine > 0 ? ink / maxLengthLine : 0);
  if (auto* sound = SoundManager2::Find(app())) sound->PlaySoundMedium("BeeFly", true);
  Bus(app()).Emit(events::CountDown);
}

void StandInLevel2::Lose() {
  if (isEnd) return;
  if (playButtons) playButtons->SetActive(false);
  Bus(app()).Emit(events::StopCountDown);
  // isEnd is set in OnEndGame, not here, or the handler would take this loss for a repeat and skip
  // the lose menu.
  Bus(app()).EmitWithData(events::EndGame, false);
}

void StandInLevel2::OnEndGame() {
  App& a = app();
  bool won = Bus(a).GetDataBool(events::EndGame);
  bool first = !isEnd;
  isEnd = true;
  if (!first) return;
  if (won) {
    StartWinSequence(a, *this);
    return;
  }
  if (auto* hud = IngameMenu2::Find(a)) hud->EndGame(false);
  // The delayed call captures the App alone and looks the manager up again, so it does not depend
  // on this level still existing.
  TimedSequenceHelper::DelayInvoke(
      a, [&a] {
        if (auto* ui = UIManager2::Find(a)) ui->ShowLoseMenu();
      },
      loseMenuDelay, false);
}

}  // namespace pt::dog
