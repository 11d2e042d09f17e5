#pragma once
// The SliceToPee play scene with a level built in code: a level root and
// the mode's characters (the boy prop), held where they are put (no gravity)
// unless a test lets them fall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "app/Modules.h"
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

using SliceToPee::PrisonMovement;
using Walker = PrisonMovement;

struct SliceLevelTest : ::testing::Test {
  static constexpr float kFrame = 1.0f / 60.0f;
  pt::test::TempDir data;
  std::unique_ptr<App> app;
  std::vector<std::string> menus;  // "win" / "lose", in order
  std::vector<bool> endings;       // EndGame5 values, in order
  GameObject* level = nullptr;

  // The play scene on level 1 of a list whose modes are `modes`.
  void Open(std::vector<int> modes = {2}, int curLevel = 1, Vec2 screen = {540, 960}) {
    AppConfig c;
    c.contentDir = PT_CONTENT_DIR;
    c.dataDir = (data.path() / "data").string();
    c.logToStderr = false;
    c.width = static_cast<int>(screen.x);
    c.height = static_cast<int>(screen.y);
    app = std::make_unique<App>(c);
    InstallModules(*app);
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
    GameObject* go = Instantiate(*app, "Props/SliceToPee/Boy", level ? level->transform() : nullptr);
    EXPECT_NE(go, nullptr);
    go->SetName(std::move(name));
    go->transform()->SetPosition(at);
    go->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    return go->GetComponent<Walker>();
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
  std::vector<PrisonMovement*> List() {
    std::vector<PrisonMovement*> out;
    for (auto& c : Manager().characters) out.push_back(c.get());
    return out;
  }
  void Seconds(float s) { app->RunFrames(static_cast<int>(std::lround(s / kFrame))); }
  int Fails() { return VexaTool(*app).GetLevelFail(1); }
};

}  // namespace pt::toilet::test
