#pragma once
// UIMenu: the base of the toilet game's panels. A cached panel stays alive
// when hidden; an uncached one is destroyed.
#include "engine/object/App.h"
#include "engine/ui/RectTransform.h"

namespace pt::toilet {

class UIMenu : public Component {
 public:
  Ref<RectTransform> rect;
  bool canCache = true;  // false: hiding destroys the panel

  // Activates the panel and draws it above its siblings.
  virtual void Show();
  // Destroys an uncached panel; a cached one stays as it is (each panel's
  // own hide deactivates it).
  virtual void Hide();
  void Start() override;
};

}  // namespace pt::toilet
