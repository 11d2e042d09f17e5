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
}  // namespace pt
