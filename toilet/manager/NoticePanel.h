#pragma once
// The notice panel: a message with a retry or close button, opened with the
// shared popup motion.
#include <string>

#include "engine/object/App.h"
#include "engine/ui/Graphic.h"

namespace pt::toilet {

// The network message with its retry button.
class NoticePanel : public Component {
 public:
  Ref<GameObject> popup;
  Ref<ui::Image> bg;
  Ref<ui::Label> contentTxt;
  std::string content;  // shown when the panel opens

  // Opens with the shared popup motion: the backdrop fades in, the popup grows.
  void Show();
  void Hide();
};

}  // namespace pt::toilet
