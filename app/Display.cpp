/*
 * Answers display questions through the optional Window and Renderer services, so a build or run
 * without a renderer gets false, or no action, instead of an error.
 */
#include "app/Display.h"

#include "engine/object/App.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace pt {

bool HasWindow(App& app) {
  auto* w = app.TryService<Window>();
  return w && w->ok() && app.TryService<Renderer>() && app.GetService<Renderer>().windowed();
}

bool RequestScreenshots(App& app, const std::vector<Screenshot>& shots) {
  auto* r = app.TryService<Renderer>();
  if (!r || !r->ok()) return false;
  for (auto& s : shots) r->RequestScreenshot(s.frame, s.path);
  return true;
}

void SkipUnseenFrames(App& app) {
  // A windowed renderer is left alone, since its frames are all meant to be seen.
  if (auto* r = app.TryService<Renderer>(); r && !r->windowed()) r->SetSkipUnseenFrames(true);
}

}  // namespace pt
