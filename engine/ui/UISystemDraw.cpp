// Drawing the canvases: each graphic in tree order, with its canvas groups'
// alpha and clipped to the masks above it.
#include "engine/object/App.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/UISystem.h"

namespace pt {

using namespace ui_detail;

void UISystem::Draw(Renderer& r) {
  bool cameras = false;
  for (Camera* c : r.cameras()) cameras = cameras || c->isActiveAndEnabled();
  // An enabled camera leaves the camera canvases to the cameras' own drawing, so they are skipped
  // here.
  for (Canvas* canvas : SortedCanvases())
    if (!canvas->drawnByCameras() || !cameras) DrawCanvas(r, canvas);
}

void UISystem::DrawCanvas(Renderer& r, Canvas* canvas) {
  WalkState s = StateAbove(canvas);
  UIDrawContext ctx{r, s.alpha, RootScale(canvas)};
  // The walk starts at the canvas, so masks above it must be pushed first.
  for (auto* m : s.masks) r.PushClip(m->worldRect());
  Walk(
      canvas->transform(), canvas, s,
      [&](Graphic* g, const WalkState& st, bool hidden) {
        // Hidden graphics are skipped here, while mask clips are still pushed and popped in pairs.
        if (hidden) return;
        ctx.alpha = st.alpha;
        g->Draw(ctx);
      },
      [&](RectTransform* m, bool push) {
        if (push) r.PushClip(m->worldRect());
        else r.PopClip();
      });
  // One pop for each mask pushed before the walk, so the next canvas starts with no leftover clip.
  for (std::size_t i = 0; i < s.masks.size(); ++i) r.PopClip();
}

void UISystem::OnRender(App& app) {
  if (auto* r = app.TryService<Renderer>(); r && r->ok()) Draw(*r);
}

}  // namespace pt
