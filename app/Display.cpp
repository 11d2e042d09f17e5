#include "app/Display.h"

#include "engine/object/App.h"

namespace pt {

bool HasWindow(App&) { return false; }

bool RequestScreenshots(App&, const std::vector<Screenshot>&) { return false; }

}  // namespace pt
