#pragma once
// The dog game's notice popup: one message ("金币不足", "马上就来"...) on a
// board that pops in over a darkened backdrop; its button closes it.
#include <string>

#include "dog/ui/UIMenu2.h"
#include "engine/ui/Graphic.h"

namespace pt::dog {

class NoticePanel2 : public UIMenu2 {
 public:
  std::string content;  // put into contentTxt when shown
  Ref<ui::Label> contentTxt;
  Ref<GameObject> popup;
  Ref<ui::Image> bg;

  void Show() override;
  // Closing fade and pop out; the panel switches off when the board has shrunk.
  void Hide() override;
};

}  // namespace pt::dog
