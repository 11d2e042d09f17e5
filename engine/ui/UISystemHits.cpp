// Hit testing: which graphics lie under a screen point, top first.
#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/UISystem.h"

namespace pt {

using namespace ui_detail;

// Hits are gathered in walk order and reversed at the end, so the graphic visited last, on the
// last canvas, comes first.
std::vector<Graphic*> UISystem::RaycastAll(Vec2 p) {
  std::vector<Graphic*> hits;
  for (Canvas* canvas : SortedCanvases()) {
    WalkState s = StateAbove(canvas);
    Walk(
        canvas->transform(), canvas, s,
        [&](Graphic* g, const WalkState& st, bool) {
          // The two flags are tested before the geometry. After that the point must lie inside
          // every mask above the graphic, so a part cut away by a mask takes no hit.
          if (!g->raycastTarget || !st.blocksRaycasts || !g->HitTest(p)) return;
          for (auto* m : st.masks)
            if (!m->ContainsWorldPoint(p)) return;
          hits.push_back(g);
        },
        [](RectTransform*, bool) {});
  }
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Graphic* UISystem::Raycast(Vec2 p) {
  auto hits = RaycastAll(p);
  return hits.empty() ? nullptr : hits.front();
}

bool UISystem::IsPointerOverUI() {
  auto* in = app_.TryService<Input>();
  if (!in) return false;
  // While a finger is down the first touch decides and the mouse position is ignored.
  Vec2 p = in->touchCount() > 0 ? in->GetTouch(0).position : in->mousePosition();
  return Raycast(p) != nullptr;
}

bool IsPointerOverUI(App& app) {
  auto* ui = app.TryService<UISystem>();
  return ui && ui->IsPointerOverUI();
}

}  // namespace pt
