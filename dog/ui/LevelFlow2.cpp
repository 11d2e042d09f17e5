/*
 * Carries the player from a finished level to whatever follows. WinSequence waits, scores the
 * level, leaves the result in GameManager2 and opens one of two result panels. When the player
 * goes on from a result panel, GoOnFromResult turns the profile's answer into a notice, the
 * chapter list or the next level. Steps that run after a wait or a fade hold a Ref and test it
 * again, since the object may be gone by then.
 */
#include "dog/ui/LevelFlow2.h"

#include "core/Core.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/LevelBase2.h"
#include "dog/manager/Scenes2.h"
#include "dog/manager/SoundManager2.h"
#include "dog/ui/FadeMenu2.h"
#include "dog/ui/IngameMenu2.h"
#include "dog/ui/UIManager2.h"
#include "dog/ui/UIMenu2.h"
#include "platform/VexaToolDog.h"

namespace pt::dog {

namespace {
// The man game's entry in the app's scene table.
constexpr int kManGameEntryScene = 5;

// The delayed call holds just the app, so it does not depend on the panel that asked for it.
void DestroyDogGameSoon(App& app) {
  TimedSequenceHelper::DelayInvoke(
      app, [&app] { app.GetService<EventManager>().DispatchClientEvent(ClientEventType::DestroyItem3); },
      kDestroyItemDelay, false);
}
}  // namespace

namespace {

Seq WinSequence(App& app, Ref<LevelBase2> level) {
  // 1.
  if (!level || level->AnyDogDead()) co_return;
  // 2.
  if (auto* sound = SoundManager2::Find(app)) sound->PlaySound("Laugh");
  // The HUD is told at once, while the score waits another 1.5 s.
  if (auto* hud = IngameMenu2::Find(app)) hud->EndGame(true);
  co_await Wait(kWinScoreDelay);
  // The level can be destroyed during the wait, and CalculateScore below needs it.
  if (!level) co_return;
  // 3. The score.
  auto& gm = GameManager2::Instance(app);
  auto& user = UserConfig2::Instance(app);
  // A custom level skips RecordWin, so the profile's stars stay as they are, and full stars lead
  // it to the win menu.
  if (user.CustomLevel()) {
    gm.scoreLevel = kMaxStarsPerLevel;
  } else {
    WinRecord r = user.RecordWin(level->CalculateScore());
    gm.scoreLevel = r.newScore;
    gm.isNewLevel = r.isNewLevel;
  }
  app.trace().Write("dog.score", {{"stars", gm.scoreLevel}});
  // 4. Three stars: the win menu; fewer: the offer of more.
  auto& ui = UIManager2::Instance(app);
  // With a maximum of three, 3 stars open the win menu, while 2 set addMoreStar and open the
  // offer.
  if (gm.scoreLevel >= kMaxStarsPerLevel) {
    app.trace().Write("dog.menu", {{"menu", "win"}});
    ui.addMoreStar = false;
    ui.ShowWinMenu();
  } else {
    app.trace().Write("dog.menu", {{"menu", "addMoreStar"}});
    ui.addMoreStar = true;
    if (auto* sound = SoundManager2::Find(app)) sound->PlaySound("Win");
    ui.ShowAddMoreStarMenu();
  }
}

}  // namespace

void StartWinSequence(App& app, LevelBase2& level) {
  TimedSequenceHelper::StartSequence(app, WinSequence(app, Ref<LevelBase2>(&level)));
}

std::string LevelCaption(int level) { return "第" + std::to_string(level) + "关"; }

void StartLevelWithHud(App& app) {
  auto& ui = UIManager2::Instance(app);
  // The HUD first: the level's start hands it the ink targets.
  ui.ShowIngameMenu();
  GameManager2::Instance(app).LoadLevel();
}

void NotEnoughStars(App& app, int chapter, UIMenu2* menu) {
  if (menu) menu->Hide();
  GameManager2::Instance(app).RecycleLevel();
  auto& ui = UIManager2::Instance(app);
  // The list opens before the offer, which has to lie on top of it.
  ui.ShowChapterMenu();
  ui.ShowUnlockLevel(chapter);
  // Clears the custom level, so that the next start builds the numbered one.
  UserConfig2::Instance(app).SetCustomLevel({});
}

void GoOnFromResult(App& app, const GoOnAnswer& answer, UIMenu2* menu) {
  // The fade runs its callback later; a panel destroyed meanwhile then reads as null, which both
  // callbacks accept.
  Ref<UIMenu2> self(menu);
  switch (answer.what) {
    case eGoOn::MoreLevelsComing:
      UIManager2::Instance(app).ShowNoticeMenu(kMoreLevelsNotice);
      return;
    case eGoOn::NotNumbered:
      return;
    case eGoOn::ChapterLocked:
      FadeMenu2::Fade(app, [&app, self, chapter = answer.chapter] { NotEnoughStars(app, chapter, self.get()); });
      return;
    case eGoOn::Load:
      FadeMenu2::Fade(app, [&app, self] {
        StartLevelWithHud(app);
        if (self) self->Hide();
      });
      return;
  }
}

void LeaveForToiletGame(App& app) { GameManager2::Instance(app).BackToHub(); }

void LeaveForManGame(App& app) {
  DestroyDogGameSoon(app);
  app.scenes().LoadScene(kManGameEntryScene);
}

}  // namespace pt::dog
