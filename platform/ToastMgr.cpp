/*
 * Shows short notices on a panel and runs their callbacks when they end. Show only queues; Update
 * ages the notice on show, then takes the whole queue and hands each entry to Present, which
 * restarts the age. The age drives both the fade and the end of the notice, and a negative age
 * means nothing is on show.
 */
#include "platform/ToastMgr.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "platform/PanelViews.h"
#include "platform/Platform.h"

namespace pt {

ToastMgr& ToastMgr::Instance(App& app) {
  auto& services = app.GetService<PlatformServices>();
  if (services.toast) return *services.toast;
  if (auto* found = app.FindObjectOfType<ToastMgr>(true)) return *(services.toast = Ref<ToastMgr>(found));
  app.log().Error("ToastMgr is nothing");
  GameObject* go = app.CreateGameObject("ToastMgr");
  // Kept across scene loads: the facade toasts from any screen.
  app.DontDestroyOnLoad(go);
  auto* toast = go->AddComponent<ToastMgr>();
  services.toast = Ref<ToastMgr>(toast);
  return *toast;
}

void ToastMgr::Awake() {
  // A second ToastMgr removes only itself.
  for (auto* other : app().FindObjectsOfType<ToastMgr>(true))
    if (other != this) {
      app().Destroy(this);
      return;
    }
  if (!panel) BuildToastView(*this);
  if (panel) panel->SetActive(false);
}

void ToastMgr::Show(const std::string& text, std::function<void()> callback) {
  posted_.push_back({text, std::move(callback)});
}

void ToastMgr::Present(Posted p) {
  // A new notice replaces the one on show; the replaced one counts as done.
  if (done_) std::exchange(done_, nullptr)();
  toastText = std::move(p.text);
  done_ = std::move(p.callback);
  age_ = 0;
  if (panel) {
    panel->SetActive(true);
    panel->transform()->SetAsLastSibling();
  }
  app().log().Info("toast: {}", toastText);
  ApplyView();
}

float ToastMgr::alpha() const {
  if (age_ < 0) return 0;
  if (age_ <= kHoldSeconds) return 1;
  // Halfway through the fade, at an age of 1.75 s, this gives 1 - 0.25 / 0.5 = 0.5.
  return std::clamp(1 - (age_ - kHoldSeconds) / kFadeSeconds, 0.0f, 1.0f);
}

void ToastMgr::ApplyView() { ApplyToastView(*this, alpha()); }

void ToastMgr::Update() {
  if (showing()) {
    age_ += app().time().unscaledDeltaTime();
    if (age_ >= kHoldSeconds + kFadeSeconds) {
      age_ = -1;
      if (panel) panel->SetActive(false);
      // Emptying done_ before the call makes it run once; a notice it posts is picked up by the
      // swap below in this same Update.
      if (done_) std::exchange(done_, nullptr)();
    } else {
      ApplyView();
    }
  }
  // Posted last frame or earlier in this one: shown now.
  std::vector<Posted> due;
  // Present may run a callback that calls Show, which would grow posted_ during the loop, so the
  // loop walks a separate vector. With several due, the last one stays on show and the earlier
  // callbacks run at once.
  due.swap(posted_);
  for (auto& p : due) Present(std::move(p));
}

void RegisterToast(App& app) {
  app.GetService<ComponentRegistry>()
      .Register<ToastMgr>("ToastMgr")
      .Field("panel", &ToastMgr::panel)
      .Field("toastText", &ToastMgr::toastText);
}

}  // namespace pt
