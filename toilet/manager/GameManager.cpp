/*
 * Builds and removes the play level and loads scenes. LoadLevel finds the current level's record,
 * destroys the old level object, spawns the new template and, after a try level, restores the
 * player's own level number. Both scene loaders run LoadSceneSequence on the App's sequence
 * runner; LoadScene first goes through FadeMenu, LoadScene2 does not.
 */
#include "toilet/manager/GameManager.h"

#include "core/Core.h"
#include "engine/content/Content.h"
#include "toilet/manager/FadeMenu.h"
#include "toilet/manager/RemoteConfig.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/profile/LevelNumbers.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/Events.h"

namespace pt::toilet {

static_assert(GameManager::MAX_LEVEL == kLevelCount, "the profile keeps its level numbers inside the same list");

LevelConfig& GameManager::Levels(App& app) { return RemoteConfig::Instance(app).levelConfig; }

eMode GameManager::ModeOfLevel(App& app, int level) {
  const LevelData* d = Levels(app).Find(level);
  return d ? static_cast<toilet::eMode>(d->mode) : toilet::eMode::DrawToPee;
}

void GameManager::Start() {
  app().log().Info("GameManager 物体名称：{}", gameObject()->name());
  SoundManager::InitInstance(app(), transform());
}

GameObject* GameManager::LoadLevel() {
  canControl = true;
  app().GetService<GameEventBus>().Emit(events::LoadLevel);
  auto& user = UserConfig::Instance(app());
  const LevelData* d = Levels(app()).Find(user.CurLevel());
  // Without a record the previous mode stays, while the old level is still removed below.
  if (d) eMode = static_cast<toilet::eMode>(d->mode);
  RecycleLevel();
  if (d) {
    std::string path = LevelTemplatePath(*d);
    GameObject* level = InstantiateTemplate(path);
    currentLevel = Ref<GameObject>(level);
    if (!level) app().log().Info("空的预制体路径：{}  等级：{}", path, user.CurLevel());
    if (level)
      if (auto* controller = level->GetComponentInChildren<LevelControllerBase>(true)) eTypeSex = controller->eTypeSex;
  } else {
    // Callers keep CurLevel inside the list; a level outside it has nothing to build.
    app().log().Error("no level data for level {}", user.CurLevel());
    currentLevel = Ref<GameObject>();
  }
  // Whatever was built, a try level gives the player's level back: left set,
  // the next build would take the tried level for the player's own.
  VexaTool tool(app());
  auto& st = tool.state();
  if (st.IsTryLevel) {
    st.IsTryLevel = false;
    user.SetCurLevel(st.LastLevel);
    tool.SetBestLevel(user.CurLevel());
  }
  return currentLevel.get();
}

void GameManager::RecycleLevel() {
  if (currentLevel) app().Destroy(currentLevel.get());
}

GameObject* GameManager::InstantiateTemplate(std::string_view path) {
  // The template is looked up before spawning, so a bad path comes back as null, which LoadLevel
  // logs, and never reaches the pool.
  if (path.empty() || !LoadAsset(path)) return nullptr;
  return ObjectPool::Spawn(app(), path, nullptr, Vec3{0, 0, 0}, 0);
}

bool GameManager::LoadAsset(std::string_view path) const {
  auto* res = app().TryService<Resources>();
  return res && res->LoadTemplate(path) != nullptr;
}

Seq GameManager::LoadSceneSequence(App& app, int buildIndex) {
  auto op = app.scenes().LoadSceneAsync(buildIndex);
  // Activation is held back until progress reads 0.9, which the loop takes as loaded; it then
  // keeps running until the scene is done.
  op->allowSceneActivation = false;
  while (!op->isDone()) {
    if (op->progress() == 0.9f) op->allowSceneActivation = true;
    co_await NextFrame();
  }
}

void GameManager::LoadScene(int buildIndex, std::function<void()> event) {
  App& a = app();
  // The callback captures the App, not this manager. The event runs right after the load is
  // started, not after the new scene is ready.
  FadeMenu::Instance(a).Fade([&a, buildIndex, event = std::move(event)] {
    a.sequences().Start(LoadSceneSequence(a, buildIndex));
    if (event) event();
  });
}

void GameManager::LoadScene2(int buildIndex) { app().sequences().Start(LoadSceneSequence(app(), buildIndex)); }

}  // namespace pt::toilet
