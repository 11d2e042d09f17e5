/*
 * Runs a level from its start to its win or lose menu. LevelController reacts to events: when a
 * stroke ends it checks whether every character has a goal and starts them all, then it counts
 * arrivals until all are in, or ends the level at the first loss or when time runs out. The
 * endGame flag is shared by these paths and lets the first ending stand. Each ending starts
 * EndSequence, which recycles the level before it shows the menu.
 */
#include <cmath>

#include "engine/object/App.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/drawtopee/DrawToPee.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/ui/UIManager.h"
#include "toilet/Events.h"

namespace pt::toilet {

float Pee::Utility::CalculateLengthOfLine(const std::vector<Vec3>& points, Log* log) {
  float length = 0;
  if (points.size() >= 2) {
    // Two points or more keep the divisor at 1 or above. Five points give four shares of 5, and
    // two points give one share of 20.
    float share = 20.0f / static_cast<float>(points.size() - 1);
    for (std::size_t i = 1; i < points.size(); ++i) length += share;
  }
  if (log) log->Info("length:{}", length);
  return length;
}

namespace {
// A mask of 0 counts as not given and falls back to the layer's name.
LayerMask MaskOr(LayerMask given, App& app, const char* layerName) {
  if (given.value != 0) return given;
  return app.layers().GetMask({layerName});
}
}  // namespace

LayerMask CharacterMask(App& app) { return MaskOr(GameManager::Instance(app).layerCharacter, app, "Character"); }
LayerMask BlockLineMask(App& app) { return MaskOr(GameManager::Instance(app).layerBlockLine, app, "BlockLine"); }
LayerMask ToiletMask(App& app) { return MaskOr(GameManager::Instance(app).layerToilet, app, "Toilet"); }

namespace DrawToPee {

namespace {
// The end of a level outlives the level object (recycling it is one of its
// steps), so it runs on the app's persistent runner.
Seq EndSequence(App& app, bool won, float delay) {
  // Finish passes 2 seconds here and TimeOut 0.2, so the last scene stays in view longer after an
  // arrival or a collision.
  co_await Wait(delay);
  GameManager::Instance(app).RecycleLevel();
  // During a try level CurLevel already points back at the player's own
  // level; the level played, and lost, is the one tried.
  VexaTool tool(app);
  // On a win outside a try level, OnGetToilet has already moved CurLevel on by the time it is read
  // here.
  int level = tool.state().IsTryLevelEndGame ? tool.state().TryLevel : UserConfig::Instance(app).CurLevel();
  if (!won) tool.AddLevelFail(level);
  app.trace().Write("drawtopee.menu", {{"menu", won ? "win" : "lose"}, {"level", level}});
  app.log().Info("DrawToPee: show {} menu, level {}", won ? "win" : "lose", level);
  if (won) UIManager::Instance(app).ShowWinMenu();
  else UIManager::Instance(app).ShowLoseMenu();
}

// The result can be null, so callers test it before they play or stop a sound.
SoundManager* Sounds(App& app) { return SoundManager::Find(app); }
}  // namespace

void LevelController::Start() {
  auto& events = app().GetService<EventManager>();
  events.RegisterClientEventListener(ClientEventType::ShowTimer, this);
  events.RegisterClientEventListener(ClientEventType::Timer_GameFailed, this);
  // OnDestroy unregisters only when this is set, so a level destroyed before its Start leaves the
  // event manager alone.
  registered_ = true;
  auto& bus = app().GetService<GameEventBus>();
  bus.StartListening(events::EndDraw, this, &LevelController::OnEndDraw);
  bus.StartListening(events::GetToilet, this, &LevelController::OnGetToilet);
  bus.StartListening(events::StartDraw, this, &LevelController::OnStartDraw);
  // Cleared first so that no character is listed twice; the size of this list is the number of
  // arrivals a win needs.
  characterControllers.clear();
  for (auto* c : GetComponentsInChildren<CharacterController>(true)) characterControllers.emplace_back(c);
  ActiveHint(false);  // the hint is bought, never shown by default
}

void LevelController::OnDestroy() {
  if (!registered_) return;
  auto& events = app().GetService<EventManager>();
  events.UnRegisterClientEventListener(ClientEventType::ShowTimer, this);
  events.UnRegisterClientEventListener(ClientEventType::Timer_GameFailed, this);
  registered_ = false;
}

void LevelController::ActiveHint(bool on) {
  if (hintObj) hintObj->SetActive(on);
}

void LevelController::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
  if (type == ClientEventType::ShowTimer) {
    app().log().Info("========设置计时========={}", timePlay + 3);
    // The countdown gets three more than timePlay: the default 20 is sent as 23.
    app().GetService<GameEventBus>().EmitWithData(events::CountDown, timePlay + 3);
  } else if (type == ClientEventType::Timer_GameFailed) {
    TimeOut();
  }
}

// Called after each stroke. One character without a goal is enough to return, so nobody runs until
// the last path is done; entries that have gone null don't hold up the rest.
void LevelController::OnEndDraw() {
  for (auto& c : characterControllers)
    if (c && !c->findedToilet) return;
  // Control is taken away before the first character sets off.
  GameManager::Instance(app()).canControl = false;
  for (auto& c : characterControllers)
    if (c) c->Run();
  app().log().Info("timePlay");
  if (auto* sm = Sounds(app())) sm->PlaySoundMedium("RunFun", true, 1);
}

// The event's bool tells the two cases apart: true is an arrival, false a loss.
void LevelController::OnGetToilet() {
  auto& bus = app().GetService<GameEventBus>();
  if (bus.GetDataBool(events::GetToilet)) {
    ++countEnd;
    if (endGame) return;
    if (auto* sm = Sounds(app())) {
      sm->PlaySound("Confetti");
      sm->PlaySound(eTypeGoal == toilet::eTypeGoal::Toilet ? "GetToilet" : "GetDoor", false, 0.2f);
    }
    // With two characters the first arrival makes countEnd 1 and returns here; the second makes it
    // 2 and wins.
    if (countEnd != static_cast<int>(characterControllers.size())) return;
    bus.Emit(events::StopCountDown);
    bus.EmitWithData(events::EndGame, true);
    auto& user = UserConfig::Instance(app());
    user.SetCurLevel(user.CurLevel() + 1);
    Finish(true);
    return;
  }
  // Later losses are dropped, so a level that has ended gets no second ending sequence.
  if (endGame) return;
  bus.Emit(events::StopCountDown);
  bus.EmitWithData(events::EndGame, false);
  Finish(false);
}

void LevelController::Finish(bool won) {
  if (auto* sm = Sounds(app())) sm->StopSoundMedium();
  endGame = true;
  // The sequence is given the app and plain values but not this level, because it recycles the
  // level halfway through.
  app().sequences().Start(EndSequence(app(), won, 2.0f));
}

// Loses the level the way a false GetToilet does, but with its own shorter delay instead of the
// one fixed in Finish.
void LevelController::TimeOut() {
  // A level that already ended on its own keeps that ending.
  if (endGame) return;
  auto& bus = app().GetService<GameEventBus>();
  bus.Emit(events::StopCountDown);
  bus.EmitWithData(events::EndGame, false);
  if (auto* sm = Sounds(app())) sm->StopSoundMedium();
  endGame = true;
  app().sequences().Start(EndSequence(app(), false, 0.2f));
}

}  // namespace DrawToPee
}  // namespace pt::toilet
