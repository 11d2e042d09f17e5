/*
 * Keeps a camera registered with the renderer while it is enabled, and converts points between
 * world, viewport and screen. The conversions rest on two rectangles computed afresh on every
 * call: pixelRect from the viewport and the screen size, and worldRect from the position,
 * orthographicSize and the aspect of pixelRect. A changed field therefore takes effect at the next
 * call.
 */
#include "engine/render/Camera.h"

#include "engine/object/App.h"
#include "engine/render/Renderer.h"

namespace pt {

Camera* Camera::main(App& app) {
  auto* r = app.TryService<Renderer>();
  if (!r) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : r->cameras()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

Camera::~Camera() {
  if (gameObject())
    if (auto* r = app().TryService<Renderer>()) r->Remove(this);
}

void Camera::OnEnable() {
  if (auto* r = app().TryService<Renderer>()) r->Add(this);
}

void Camera::OnDisable() {
  if (auto* r = app().TryService<Renderer>()) r->Remove(this);
}

Vec2 Camera::screenSize() const {
  if (auto* r = app().TryService<Renderer>()) return r->screenSize();
  return {static_cast<float>(app().config().width), static_cast<float>(app().config().height)};
}

// Clamps the edges, not the width: x = -0.25 and width = 0.5 on a screen 800 pixels wide give
// edges 0 and 200, so the result is 200 wide.
Rect Camera::pixelRect() const {
  Vec2 s = screenSize();
  float x0 = Mathf::Clamp01(rect.x) * s.x, y0 = Mathf::Clamp01(rect.y) * s.y;
  float x1 = Mathf::Clamp01(rect.x + rect.width) * s.x, y1 = Mathf::Clamp01(rect.y + rect.height) * s.y;
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float Camera::aspect() const {
  Rect p = pixelRect();
  return p.height > 0 ? p.width / p.height : 1;
}

Rect Camera::worldRect() const {
  Vec2 c = transform()->position().xy();
  // Both are half extents: orthographicSize 5 with aspect 2 gives a rectangle 20 wide and 10 high.
  float h = orthographicSize, w = orthographicSize * aspect();
  return {c.x - w, c.y - h, 2 * w, 2 * h};
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
  Rect r = worldRect();
  // An orthographicSize of 0 leaves an empty view, which would divide by zero below.
  if (r.width <= 0 || r.height <= 0) return {0, 0, w.z};
  return {(w.x - r.x) / r.width, (w.y - r.y) / r.height, w.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Rect r = worldRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  Vec3 v = WorldToViewportPoint(w);
  Rect p = pixelRect();
  return {p.x + v.x * p.width, p.y + v.y * p.height, w.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  Rect p = pixelRect();
  if (p.width <= 0 || p.height <= 0) return {0, 0, s.z};
  return ViewportToWorldPoint({(s.x - p.x) / p.width, (s.y - p.y) / p.height, s.z});
}

std::shared_ptr<Texture2D> Camera::RenderToTexture(int width, int height) {
  auto* r = app().TryService<Renderer>();
  if (!r) return nullptr;
  auto t = std::make_shared<Texture2D>();
  if (!r->RenderCameraToTexture(*this, *t, width, height)) return nullptr;
  return t;
}

}  // namespace pt
