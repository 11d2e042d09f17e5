/*
 * Answers each query afresh from touch 0 of the input service, so nothing is remembered between
 * calls and further fingers are ignored.
 */
#include "core/ui/TouchQueries.h"

#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"

namespace pt::touch {

namespace {
bool FirstTouch(App& app, Touch& out) {
  auto* in = app.TryService<Input>();
  if (!in || in->touchCount() == 0) return false;
  out = in->GetTouch(0);
  return true;
}
}  // namespace

bool IsOverUI(App& app) {
  Touch t;
  if (!FirstTouch(app, t)) return false;
  auto* ui = app.TryService<UISystem>();
  return ui && ui->Raycast(t.position) != nullptr;
}

bool Began(App& app) {
  Touch t;
  return FirstTouch(app, t) && t.phase == TouchPhase::Began;
}

bool Ended(App& app) {
  Touch t;
  // A canceled touch counts as ended, so a caller waiting for the release still gets one.
  return FirstTouch(app, t) && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled);
}

// The origin can also be a real touch point, so the result alone does not tell whether a finger is
// down.
Vec3 Position(App& app) {
  Touch t;
  if (!FirstTouch(app, t)) return {0, 0, 0};
  return {t.position.x, t.position.y, 0};
}

}  // namespace pt::touch
