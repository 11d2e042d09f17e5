/*
 * Registers canvases with the UISystem, decides which camera draws a canvas and whose sorting it
 * follows, and fits a root canvas to the screen. FitScreen asks the CanvasScaler for a scale, then
 * sizes the root in canvas units and scales it back up to pixels. Without a UISystem, registration
 * and drawing are skipped.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/object/App.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace pt {

void Canvas::OnEnable() {
  Drawable::OnEnable();
  if (auto* ui = app().TryService<UISystem>()) ui->Register(this);
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  if (auto* ui = app().TryService<UISystem>()) ui->Unregister(this);
}

void Canvas::Draw(Renderer& r, const WorldView& view) {
  if (!drawnByCameras() || !(overrideSorting || isRootCanvas())) return;
  // Only its own camera draws it: the one whose view this is.
  Camera* cam = worldCamera ? worldCamera.get() : Camera::main(app());
  if (!cam) return;
  // The view carries no camera, so it is recognised by its visible rectangle. The tolerance grows
  // with size: a 10 x 20 view allows 0.03.
  Rect want = cam->worldRect(), got = view.visible;
  float tol = 1e-3f * std::max(1.0f, want.width + want.height);
  if (std::fabs(want.x - got.x) > tol || std::fabs(want.y - got.y) > tol || std::fabs(want.width - got.width) > tol ||
      std::fabs(want.height - got.height) > tol)
    return;
  if (auto* ui = app().TryService<UISystem>()) ui->DrawCanvas(r, this);
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

const Canvas* Canvas::sortingCanvas() const {
  const Canvas* c = this;
  // Climbs one canvas at a time until one overrides sorting or has no canvas above it.
  while (!c->overrideSorting) {
    const Canvas* up = nullptr;
    for (Transform* t = c->transform()->parent(); t && !up; t = t->parent()) up = t->gameObject()->GetComponent<Canvas>();
    if (!up) break;
    c = up;
  }
  return c;
}

void Canvas::FitScreen(Vec2 screen) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  auto* scaler = GetComponent<CanvasScaler>();
  float s = scaler ? scaler->ScaleFor(screen) : 1.0f;
  // Written this way round so that NaN also falls back to 1, as well as zero and negative scales.
  if (!(s > 0)) s = 1;
  scaleFactor_ = s;
  rt->SetPivot({0.5f, 0.5f});
  // For a 2160 x 3840 screen and s = 2 the root is 1080 x 1920 units, centred at (1080, 1920) and
  // scaled by 2.
  rt->SetRootSize({screen.x / s, screen.y / s});
  Vec3 want{screen.x / 2, screen.y / 2, 0};
  if (!(rt->localPosition() == want)) rt->SetLocalPosition(want);
  if (!(rt->localScale() == Vec3{s, s, 1})) rt->SetLocalScale({s, s, 1});
  if (rt->localRotationZ() != 0) rt->SetLocalRotationZ(0);
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return scaleFactor;
  // Blended in log space, so 0.5 sits halfway between the two in ratio.
  float w = std::log2(screen.x / referenceResolution.x);
  float h = std::log2(screen.y / referenceResolution.y);
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // With width ratio 2, height ratio 1 and m = 0.5, w = 1 and h = 0 give 2^0.5, about 1.41.
  return std::pow(2.0f, w + (h - w) * m);
}

}  // namespace pt
