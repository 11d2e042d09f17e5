#pragma once
// The notice popup of every game: one message on a board that pops in over a
// darkened backdrop, closed by its button with the closing fade and pop out.
// `Base` is the game's panel class (core/ui/UIPanel.h or one derived from
// it), so the game's registry finds the popup as one of its panels.
#include <string>

#include "core/ui/PanelMotions.h"
#include "engine/ui/Graphic.h"

namespace pt {

template <class Base> class NoticePopup : public Base {
 public:
  std::string content;  // put into contentTxt when shown
  Ref<ui::Label> contentTxt;
  Ref<GameObject> popup;
  Ref<ui::Image> bg;

  void Show() override {
    Base::Show();
    if (contentTxt) contentTxt->SetText(content);
    BackdropFade(this->app(), bg.get());
    if (popup) PopIn(this->app(), popup->transform());
  }
  // The panel switches off when the board has shrunk.
  void Hide() override {
    Base::Hide();
    if (this->destroyRequested()) return;
    ClosingFade(this->app(), bg.get());
    PopOut(this->app(), popup ? popup->transform() : nullptr, this->gameObject());
  }
};

}  // namespace pt
