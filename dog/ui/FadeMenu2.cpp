/*
 * Finds the scene's fade and runs scene changes behind it, or directly when there is none. The
 * fade listens for DestroyItem3 from Awake on and destroys its own object when that arrives.
 */
#include "dog/ui/FadeMenu2.h"

#include "engine/object/App.h"

namespace pt::dog {

FadeMenu2* FadeMenu2::Find(App& app) {
  for (FadeMenu2* f : app.FindObjectsOfType<FadeMenu2>(true))
    if (!f->destroyRequested()) return f;
  return nullptr;
}

void FadeMenu2::Fade(App& app, std::function<void()> action) {
  // The base is named explicitly because the static Fade of this class hides ScreenFade::Fade.
  if (FadeMenu2* fade = Find(app)) fade->ScreenFade::Fade(std::move(action));
  else if (action) action();
}

void FadeMenu2::Awake() {
  HideLayer();
  app().GetService<EventManager>().RegisterClientEventListener(ClientEventType::DestroyItem3, this);
  listening_ = true;
}

// The flag keeps a fade that never registered from unregistering.
void FadeMenu2::OnDestroy() {
  if (!listening_) return;
  if (auto* bus = app().TryService<EventManager>()) bus->UnRegisterClientEventListener(ClientEventType::DestroyItem3, this);
  listening_ = false;
}

void FadeMenu2::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
  if (type == ClientEventType::DestroyItem3) app().Destroy(gameObject());
}

}  // namespace pt::dog
