#pragma once
// Fits a dog screen's canvas to the window: a window wider than 9:16 keeps
// the reference height (the sides show more), a narrower one keeps the
// reference width (top and bottom show more). The canvas draws through the
// main camera.
#include "engine/ui/Canvas.h"

namespace pt::dog {

class CanvasAdapter2 : public Component {
 public:
  static constexpr float kReferenceAspect = 1080.0f / 1920.0f;  // 0.5625

  Ref<CanvasScaler> canvasScaler;
  Ref<Canvas> canvas;
  Ref<CanvasScaler> scaler;  // the same scaler when only one is set
  float width = 0, height = 0;  // the screen in pixels, taken at start

  void Start() override;
};

}  // namespace pt::dog
