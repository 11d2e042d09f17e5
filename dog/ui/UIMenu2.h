#pragma once
// UIMenu2: the base of the dog game's panels, the shared panel of
// core/ui/UIPanel.h under the dog game's name in data. When it starts it is
// stretched over its parent; Show brings it to the front; Hide destroys an
// uncached panel (each panel's own hide also deactivates it).
#include "core/ui/UIPanel.h"

namespace pt::dog {

class UIMenu2 : public UIPanel {};

}  // namespace pt::dog
