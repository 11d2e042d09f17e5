/*
 * Passes the dog menus' advertisement requests on to SDKManager, looked up anew for each call. The
 * wrapper keeps no state of its own; a slot among the app's services remembers the single live
 * object.
 */
#include "dog/ui/MineSDKManager2.h"

#include "platform/SDKManager.h"

namespace pt::dog {

namespace {
struct MineSDKSlot2 {
  Ref<MineSDKManager2> instance;
};
}  // namespace

// A wrapper that is gone or marked for destruction is replaced, so do not keep the returned
// reference for long.
MineSDKManager2& MineSDKManager2::Get(App& app) {
  auto& slot = app.GetService<MineSDKSlot2>();
  if (slot.instance && !slot.instance->destroyRequested()) return *slot.instance;
  GameObject* go = app.CreateGameObject(kClassName);
  // Lets the wrapper outlive scene changes.
  app.DontDestroyOnLoad(go);
  slot.instance = Ref<MineSDKManager2>(go->AddComponent<MineSDKManager2>());
  return *slot.instance;
}

void MineSDKManager2::ShowBanner(const std::string& id) { SDKManager::Instance(app()).ShowBanner(id); }
void MineSDKManager2::ShowInters() { SDKManager::Instance(app()).ShowInters(); }
void MineSDKManager2::ShowBigNative() { SDKManager::Instance(app()).ShowBigNative(); }

// The second callback is left empty, so the caller hears nothing through it.
void MineSDKManager2::ShowReward(std::function<void()> reward) {
  SDKManager::Instance(app()).ShowReward(std::move(reward), {});
}

void MineSDKManager2::ShowHiddenVideo(std::function<void()> reward) {
  SDKManager::Instance(app()).ShowHidenVideo(std::move(reward), {});
}

void MineSDKManager2::ShowSplash() { SDKManager::Instance(app()).ShowSplash(); }
void MineSDKManager2::ShowFloatIcon(float, float) {}
void MineSDKManager2::HidenFloatIcon() {}

}  // namespace pt::dog
