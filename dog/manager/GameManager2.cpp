/*
 * Runs the level's life cycle, the scene changes and the way out of the dog game. Loading first
 * takes down the current level, then spawns the template for the profile's level number, unless a
 * custom level is set. Leaving goes through the event bus: BackToHub dispatches DestroyItem3 after
 * a delay, and the handler registered in Start destroys this object.
 */
#include "dog/manager/GameManager2.h"

#include "core/Core.h"
#include "dog/manager/Scenes2.h"
#include "dog/manager/SoundManager2.h"
#include "dog/profile/UserConfig2.h"
#include "engine/content/Content.h"
#include "platform/VexaToolDog.h"

namespace pt::dog {

void GameManager2::Start() {
  app().GetService<EventManager>().RegisterClientEventListener(ClientEventType::DestroyItem3, this);
  registered_ = true;
  SoundManager2::InitInstance(app(), transform());
}

void GameManager2::OnDestroy() {
  // If Start never ran, there is no registration to take back.
  if (!registered_) return;
  if (auto* bus = app().TryService<EventManager>()) bus->UnRegisterClientEventListener(ClientEventType::DestroyItem3, this);
  registered_ = false;
}

void GameManager2::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
  if (type == ClientEventType::DestroyItem3) app().Destroy(gameObject());
}

LevelBase2* GameManager2::LoadLevel() {
  // Done before the checks below, so a failed load leaves no level rather than the old one.
  RecycleLevel();
  auto& profile = UserConfig2::Instance(app());
  if (profile.CustomLevel()) {
    app().log().Error("custom level '{}' cannot be built yet", profile.CustomLevel()->Name);
    return nullptr;
  }
  std::string path = LevelPath(profile.CurLevel());
  GameObject* level = CreateFromPath(path);
  if (!level) {
    app().log().Info("空的预制体路径：{}  等级：{}", path, profile.CurLevel());
    return nullptr;
  }
  currentLevel = Ref<LevelBase2>(level->GetComponent<LevelBase2>());
  if (!currentLevel) {
    app().log().Error("level template '{}' has no level component at its root", path);
    // Without the component currentLevel stays null and RecycleLevel could not reach this object,
    // so it is destroyed here.
    app().Destroy(level);
  }
  return currentLevel.get();
}

void GameManager2::RecycleLevel() {
  if (currentLevel) currentLevel->DestroyLevel();
  currentLevel = Ref<LevelBase2>();
}

void GameManager2::ReplayLevel() {
  canControlUI = true;
  LoadLevel();
}

void GameManager2::LoadScene(const std::string& name, std::function<void()> event) {
  auto op = app().scenes().LoadSceneAsync(name);
  if (!op) return;
  // Nothing waits for the bar here: the scene shows as soon as it is built.
  op->allowSceneActivation = true;
  // Runs once the load has been requested, without waiting for the new scene; if no load starts,
  // it is not run.
  if (event) event();
}

void GameManager2::LoadEditor() {
  UserConfig2::Instance(app()).isEditting = true;
  LoadScene(kEditorScene);
}

void GameManager2::BackToHub() {
  App& a = app();
  VexaToolDog::DogToHub_Event(a);
  // The delayed call captures the App and not this manager, so it does not depend on the manager
  // still existing then.
  TimedSequenceHelper::DelayInvoke(
      a, [&a] { a.GetService<EventManager>().DispatchClientEvent(ClientEventType::DestroyItem3); }, kDestroyItemDelay,
      false);
  a.scenes().LoadScene(kToiletLoadingScene);
}

GameObject* GameManager2::CreateFromPath(std::string_view path, Transform* parent) {
  if (path.empty() || !LoadAsset(path)) return nullptr;
  return ObjectPool2::Spawn(app(), path, parent, Vec3{0, 0, 0}, 0);
}

bool GameManager2::LoadAsset(std::string_view path) const {
  auto* res = app().TryService<Resources>();
  return res && res->LoadTemplate(path) != nullptr;
}

}  // namespace pt::dog
