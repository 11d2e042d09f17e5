#include "platform/PanelViews.h"

#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "platform/Panels.h"
#include "platform/ToastMgr.h"

namespace pt {

namespace {

template <class T> T* AddPanel(App& app, GameObject* root, const char* name) {
  GameObject* holder = app.CreateGameObject(name, root->transform());
  GameObject* panel = app.CreateGameObject("Panel", holder->transform());
  panel->SetActive(false);
  auto* c = holder->AddComponent<T>();
  c->panel = Ref<GameObject>(panel);
  return c;
}

}  // namespace

GameObject* BuildPhoneScreen(App& app) {
  GameObject* root = app.CreateGameObject("PhoneScreen");
  app.DontDestroyOnLoad(root);
  AddPanel<UiCanvas_Banner>(app, root, "UiCanvas_Banner");
  AddPanel<UiCanvas_BigNative>(app, root, "UiCanvas_BigNative");
  AddPanel<UiCanvas_Icon>(app, root, "UiCanvas_Icon");
  AddPanel<UiCanvas_Setting>(app, root, "UiCanvas_Setting");
  AddPanel<UiCanvas_Inters>(app, root, "UiCanvas_Inters");
  AddPanel<UiCanvas_RewardVideo>(app, root, "UiCanvas_RewardVideo");
  return root;
}

void BuildToastView(ToastMgr& toast) {
  GameObject* panel = toast.app().CreateGameObject("Toast", toast.transform());
  toast.panel = Ref<GameObject>(panel);
}

void ApplyToastView(ToastMgr&, float) {}
void PlaceIcon(UiCanvas_Icon&, Vec2) {}
void SetCountdown(UiCanvas_RewardVideo&, float) {}
void BindClick(Component&, std::function<void()>) {}
void BindToggle(Component&, std::function<void(bool)>) {}

}  // namespace pt
