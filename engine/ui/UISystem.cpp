// The system's canvases and their layout for the current screen. Its other
// jobs have files of their own: hit testing (UISystemHits.cpp), pointer
// events (UISystemPointers.cpp), drawing (UISystemDraw.cpp) and installing
// the component types (Install.cpp).
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace pt {

// ---------------------------------------------------------------- canvases

void UISystem::Register(Canvas* c) {
  // A canvas registered again keeps its first sequence number, and so its place among canvases of
  // equal sorting order.
  if (std::find(canvases_.begin(), canvases_.end(), c) != canvases_.end()) return;
  c->registerSequence = nextSequence_++;
  canvases_.push_back(c);
}

void UISystem::Unregister(Canvas* c) { std::erase(canvases_, c); }

Vec2 UISystem::screenSize() const {
  if (auto* in = app_.TryService<Input>()) return {static_cast<float>(in->screenWidth()), static_cast<float>(in->screenHeight())};
  return {static_cast<float>(app_.config().width), static_cast<float>(app_.config().height)};
}

std::vector<Canvas*> UISystem::SortedCanvases() const {
  std::vector<Canvas*> out;
  // A nested canvas that does not override sorting is left out here; Walk draws it as part of the
  // canvas it lies in.
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && (c->overrideSorting || c->isRootCanvas())) out.push_back(c);
  // Camera canvases lie in the world, under every overlay.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    // This test comes before sortingOrder: a camera canvas with order 50 still sorts before, and
    // so under, an overlay with order 0.
    if (a->drawnByCameras() != b->drawnByCameras()) return a->drawnByCameras();
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // With equal orders, the canvas registered later ends up on top.
    return a->registerSequence < b->registerSequence;
  });
  return out;
}

namespace {

// Sizes objects with a ContentSizeFitter to what their layout group needs,
// deepest first, so a parent measures children that are already sized.
void FitContent(Transform* t) {
  for (Transform* c : t->children())
    if (c->gameObject()->activeSelf()) FitContent(c);
  GameObject* go = t->gameObject();
  auto* fitter = go->GetComponent<ui::ContentSizeFitter>();
  auto* group = go->GetComponent<ui::LayoutGroup>();
  auto* rt = dynamic_cast<RectTransform*>(t);
  if (!fitter || !group || !rt || !fitter->enabled() || !group->enabled()) return;
  // Only the returned size is used in this pass; ArrangeGroups calls Arrange(true) once all
  // fitters of the tree have run.
  Vec2 need = group->Arrange(false);
  if (fitter->horizontalFit == ui::FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(0, need.x);
  if (fitter->verticalFit == ui::FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(1, need.y);
}

// Goes from parent to child, the reverse of FitContent, so a nested group is arranged after the
// group above it has dealt with its object.
void ArrangeGroups(Transform* t) {
  GameObject* go = t->gameObject();
  if (auto* group = go->GetComponent<ui::LayoutGroup>(); group && group->enabled()) group->Arrange(true);
  for (Transform* c : t->children())
    if (c->gameObject()->activeSelf()) ArrangeGroups(c);
}

}  // namespace

void UISystem::UpdateLayout() {
  Vec2 screen = screenSize();
  for (Canvas* c : canvases_) {
    // Nested canvases need no pass of their own, since the walks below reach them from their root.
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    // The order matters: the canvas takes the screen size, fitters set sizes, groups arrange with
    // those sizes, and RefreshLayout then places the rectangles from the results.
    c->FitScreen(screen);
    FitContent(c->transform());
    ArrangeGroups(c->transform());
    if (auto* rt = c->rectTransform()) rt->RefreshLayout();
  }
}

// OnFrameBegin's layout serves the hit tests; this one picks up what changed since then.
void UISystem::OnLateUpdate(App&) { UpdateLayout(); }

}  // namespace pt
