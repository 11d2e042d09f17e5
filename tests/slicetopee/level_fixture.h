#pragma once
// The SliceToPee play scene with a level built in code: a level root and
// walkers that stand in for the walking characters, reacting to the level
// side as those do (a death leaves the manager's list and may lose the
// level; the level's end makes each one lose).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"
#include "toilet/Events.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/manager/RemoteConfig.h"
#include "toilet/modes/slicetopee/CameraManager.h"
#include "toilet/modes/slicetopee/LevelProps.h"
#include "toilet/modes/slicetopee/SliceToPeeManager.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"

namespace pt::toilet::test {

using SliceToPee::LevelCharacter;

class Walker : public LevelCharacter {
 public:
  std::vector<std::string> calls;
  float loseDelay = -1;
  int loses = 0;

  void Start() override {
    auto& bus = app().GetService<GameEventBus>();
    bus.StartListening(events::EndGame, this, [this] {
      if (!app().GetService<GameEventBus>().GetDataBool(events::EndGame)) Lose(0);
    });
  }
  // A character loses once, and its loss ends the level as a loss.
  void Lose(float delay) override {
    if (loses > 0) return;
    calls.push_back("Lose");
    loseDelay = delay;
    ++loses;
    SliceToPeeManager::Instance(app()).LoseGame();
  }
  void WinPee() override { calls.push_back("WinPee"); }
  void Dance() override { calls.push_back("Dance"); }
  void CarryBomb() override {
    calls.push_back("CarryBomb");
    isCarrying = true;
  }
  void ExitBomb() override {
    calls.push_back("ExitBomb");
    isCarrying = false;
  }
  void Die() override {
    if (dead) return;
    dead = true;
    calls.push_back("Die");
    SliceToPeeManager::Instance(app()).RemoveCharacter(this, true);
    app().GetService<GameEventBus>().Emit(events::ResetTargetCamera);
  }
  bool dead = false;
  int count(const std::string& c) const { return static_cast<int>(std::count(calls.begin(), calls.end(), c)); }
};

struct SliceLevelTest : ::testing::Test {
  static constexpr float kFrame = 1.0f / 60.0f;
  pt::test::TempDir data;
  std::unique_ptr<App> app;
  std::vector<std::string> menus;  // "win" / "lose", in order
  std::vector<bool> endings;       // EndGame5 values, in order
  GameObject* level = nullptr;

  // The play scene on level 1 of a list whose modes are `modes`.
  void Open(std::vector<int> modes = {2}, int curLevel = 1) {
    app = pt::test::MakeGameApp(PT_CONTENT_DIR, (data.path() / "data").string());
    InstallScenes(*app);
    app->trace().SetSink([this](const nlohmann::json& l) {
      if (l.value("kind", "") == "slicetopee.menu") menus.push_back(l.value("menu", ""));
    });
    UserConfig::Instance(*app).Init();
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < modes.size(); ++i) list.push_back({{"level", i + 1}, {"mode", modes[i]}, {"template", 900}});
    auto& remote = RemoteConfig::Instance(*app);
    remote.SetLevelDatas(nlohmann::json{{"levels", list}}.dump());
    ASSERT_TRUE(remote.LoadLevelData());
    UserConfig::Instance(*app).SetCurLevel(curLevel);
    GameManager::Instance(*app);
    bus().StartListening(events::EndGame, nullptr, [this] { endings.push_back(bus().GetDataBool(events::EndGame)); });
  }
  void Play() {
    app->scenes().LoadScene(PlayScene(eMode::SliceToPee));
    app->RunFrames(3);
  }

  // A level root with one walker at each point (none for a null slot in `starts`).
  std::vector<Walker*> Build(std::vector<Vec2> at, SliceToPee::eDirection dir = SliceToPee::eDirection::Right) {
    Manager().currentTriggerMovement = dir;
    level = app->CreateGameObject("Level");
    auto* controller = level->AddComponent<SliceToPee::LevelController>();
    std::vector<Walker*> out;
    for (std::size_t i = 0; i < at.size(); ++i) {
      Walker* w = MakeWalker("Walker" + std::to_string(i), at[i]);
      out.push_back(w);
      controller->characterStarts.emplace_back(w);
    }
    return out;
  }
  Walker* MakeWalker(std::string name, Vec2 at) {
    GameObject* go = app->CreateGameObject(std::move(name), level ? level->transform() : nullptr);
    go->SetTag("Player");
    go->SetLayer(app->layers().NameToLayer("Character"));
    go->transform()->SetPosition(at);
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    go->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.8f});
    return go->AddComponent<Walker>();
  }
  SliceToPee::LevelController& Controller() { return *level->GetComponent<SliceToPee::LevelController>(); }
  // The menus build a level and then tell the manager (a new level or a replay).
  void Start(bool isNewLevel = true) {
    Manager().OnStartLevel(level, isNewLevel);
    app->RunFrames(1);
  }

  GameEventBus& bus() { return app->GetService<GameEventBus>(); }
  SliceToPeeManager& Manager() { return SliceToPeeManager::Instance(*app); }
  CameraManager& Cameras() { return CameraManager::Instance(*app); }
  Transform* Followed() { return Cameras().virtualCam ? Cameras().virtualCam->GetTarget() : nullptr; }
  std::vector<LevelCharacter*> List() {
    std::vector<LevelCharacter*> out;
    for (auto& c : Manager().characters) out.push_back(c.get());
    return out;
  }
  void Seconds(float s) { app->RunFrames(static_cast<int>(std::lround(s / kFrame))); }
  int Fails() { return VexaTool(*app).GetLevelFail(1); }
};

}  // namespace pt::toilet::test
