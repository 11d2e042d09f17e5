#pragma once
// UIMenu: the base of the toilet game's panels, the shared panel of
// core/ui/UIPanel.h under the toilet game's name in data. A cached panel
// stays alive when hidden; an uncached one is destroyed.
#include "core/ui/UIPanel.h"

namespace pt::toilet {

class UIMenu : public UIPanel {};

}  // namespace pt::toilet
