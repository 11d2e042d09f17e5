#include "dog/ui/CanvasAdapter2.h"

#include "engine/object/App.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

namespace pt::dog {

void CanvasAdapter2::Start() {
  App& a = app();
  if (!canvas) canvas = Ref<Canvas>(gameObject()->GetComponent<Canvas>());
  if (!canvasScaler) canvasScaler = Ref<CanvasScaler>(gameObject()->GetComponent<CanvasScaler>());
  if (!scaler) scaler = canvasScaler;
  Vec2 screen = a.TryService<UISystem>() ? a.GetService<UISystem>().screenSize()
                                         : Vec2{static_cast<float>(a.config().width), static_cast<float>(a.config().height)};
  width = screen.x;
  height = screen.y;
  float match = height > 0 && width / height > kReferenceAspect ? 1.0f : 0.0f;
  for (CanvasScaler* s : {canvasScaler.get(), scaler.get()})
    if (s) s->matchWidthOrHeight = match;
  // The canvas's camera is the main one; whether it draws over the world or
  // in it stays as the scene sets it (the menus are overlays above the level).
  if (canvas && !canvas->worldCamera)
    if (Camera* cam = Camera::main(a)) canvas->worldCamera = Ref<Camera>(cam);
}

}  // namespace pt::dog
