#pragma once
// What the app needs of the display: whether a window exists, and frames to
// capture as PNG files.
#include <vector>

#include "app/HeadlessRun.h"

namespace pt {
class App;
bool HasWindow(App& app);
// False when this build cannot take screenshots.
bool RequestScreenshots(App& app, const std::vector<Screenshot>& shots);
// Headless runs rasterize only the frames a screenshot is due in; everything
// else of a frame, traces included, stays as it was.
void SkipUnseenFrames(App& app);
}  // namespace pt
