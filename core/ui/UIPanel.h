#pragma once
// UIPanel: what every game's menu panel does the same way. A panel fills its
// parent, comes to the front when shown, and a panel that may not be cached
// is destroyed when hidden. The toilet game's UIMenu and the dog game's
// UIMenu2 are this class under their own names in data.
#include "engine/object/App.h"
#include "engine/ui/RectTransform.h"

namespace pt {

class UIPanel : public Component {
 public:
  bool canCache = true;  // false: hiding destroys the panel
  Ref<RectTransform> rect;

  // Activates the panel and draws it above its siblings.
  virtual void Show();
  // Destroys an uncached panel; a cached one stays as it is (each panel's
  // own hide deactivates it).
  virtual void Hide();
  // Stretches the panel over its parent (both offsets zero).
  void Start() override;
};

}  // namespace pt
