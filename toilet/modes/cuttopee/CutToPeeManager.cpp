#include "toilet/modes/cuttopee/CutToPeeManager.h"

#include "toilet/Events.h"
#include "engine/content/Content.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {

namespace {
constexpr float kEffectLifetime = 3.0f;  // the confetti is one-shot and never removes itself
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

void CutToPeeManager::Start() {
  app().GetService<EventManager>().RegisterClientEventListener(ClientEventType::ShowTimer, this);
  registered_ = true;
  app().GetService<GameEventBus>().StartListening(events::EndGame, this, &CutToPeeManager::EndGame);
  OnStartLevel(GameManager::Instance(app()).LoadLevel(), true);
  // The level begins: its caption and, a second later, its countdown.
  UIManager::Instance(app()).ShowIngameMenu();
}

void CutToPeeManager::OnDestroy() {
  if (!registered_) return;
  app().GetService<EventManager>().UnRegisterClientEventListener(ClientEventType::ShowTimer, this);
  registered_ = false;
}

void CutToPeeManager::OnStartLevel(GameObject* level, bool newLevel) {
  ModeManager::OnStartLevel(level, newLevel);
  // A level built while the last one's menu was still to come: that menu belongs to no level now.
  if (ending_ != 0) StopSequence(ending_);
  ending_ = 0;
  currentLevel = Ref<CutToPee::LevelController>(level ? level->GetComponentInChildren<CutToPee::LevelController>(true) : nullptr);
  endGame = false;
  levelEnded = false;
  GameManager::Instance(app()).canControl = true;
  if (cutter) cutter->ActivePrevLine(!isNewLevel);
}

void CutToPeeManager::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
  if (type != ClientEventType::ShowTimer) return;
  app().log().Info("========设置计时========={}", kSeconds);
  app().GetService<GameEventBus>().EmitWithData(events::CountDown, kSeconds);
}

void CutToPeeManager::StartMove() {
  // Something may still fall into a start area after the level has ended.
  if (levelEnded || !currentLevel || !currentLevel->player) return;
  app().log().Info("maxTime");
  currentLevel->player->Move();
  endGame = true;
  currentLevel->ActiveHint(false);
}

void CutToPeeManager::EndGame() {
  app().log().Info("======EndGame======");
  endGame = true;
  bool win = app().GetService<GameEventBus>().GetDataBool(events::EndGame);
  app().log().Info("win: {}", TrueFalse(win));
  app().log().Info("endgame: {}", TrueFalse(endGame));
  if (win) Win();
  else Lose();
}

void CutToPeeManager::Win() {
  if (!endGame || levelEnded) return;
  endGame = false;
  levelEnded = true;
  App& a = app();
  GameManager::Instance(a).canControl = false;
  // As in every mode, winning moves the progress pointer on; the win menu
  // records the progress (and keeps a try level from granting any).
  auto& user = UserConfig::Instance(a);
  user.SetCurLevel(user.CurLevel() + 1);
  Vec3 goal = currentLevel && currentLevel->target ? currentLevel->target->transform()->position() : Vec3{};
  if (currentLevel && currentLevel->player) currentLevel->player->VeDich(goal + Vec3{kGoalSeatX, kGoalSeatY, 0});
  if (GameManager::Instance(a).LoadAsset("VFX/VFX_Confetti"))
    if (GameObject* fx = Instantiate(a, "VFX/VFX_Confetti")) {
      fx->transform()->SetPosition({goal.x, goal.y, 0});
      a.Destroy(fx, kEffectLifetime);
    }
  if (auto* sm = SoundManager::Find(a)) sm->PlaySound("Confetti");
  ending_ = StartSequence(EndSequence(a, true));
}

void CutToPeeManager::Lose() {
  if (!endGame || levelEnded) return;
  endGame = false;
  levelEnded = true;
  App& a = app();
  GameManager::Instance(a).canControl = false;
  if (currentLevel && currentLevel->player) currentLevel->player->Cry();
  if (auto* sm = SoundManager::Find(a)) sm->PlaySound("Pee");
  ending_ = StartSequence(EndSequence(a, false));
}

Seq CutToPeeManager::EndSequence(App& app, bool won) {
  int level = UserConfig::Instance(app).CurLevel();
  if (!won) VexaTool(app).AddLevelFail(level);
  co_await Wait(kMenuDelay);
  if (IngameMenu* hud = UIManager::Instance(app).FindIngameMenu()) hud->Hide();
  app.trace().Write("cuttopee.menu", {{"menu", won ? "win" : "lose"}, {"level", level}});
  if (won) UIManager::Instance(app).ShowWinMenu();
  else UIManager::Instance(app).ShowLoseMenu();
}

}  // namespace pt::toilet
