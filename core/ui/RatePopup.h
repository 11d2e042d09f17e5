#pragma once
// The rating popup of every game: a row of stars and a rate button on a board
// that pops in over a darkened backdrop. A star button lights the stars up to
// its own; the rate button stores that the player rated (each game keeps the
// flag in its own profile, StoreRated) and closes. `Base` is the game's panel
// class, so the registry of that game finds the popup as one of its panels.
#include <vector>

#include "core/ui/PanelMotions.h"
#include "engine/ui/Graphic.h"

namespace pt {

template <class Base> class RatePopup : public Base {
 public:
  Ref<GameObject> popup;
  std::vector<Ref<GameObject>> stars;  // the lit star of each place, first one first
  Ref<ui::Image> bg;
  int scoreRate = 0;

  void Show() override {
    Base::Show();
    BackdropFade(this->app(), bg.get());
    if (popup) PopIn(this->app(), popup->transform());
    PressedStarBtn(scoreRate);
  }
  void Hide() override {
    Base::Hide();
    if (this->destroyRequested()) return;
    ClosingFade(this->app(), bg.get());
    PopOut(this->app(), popup ? popup->transform() : nullptr, this->gameObject());
  }
  // Lights stars 0 to n - 1.
  void PressedStarBtn(int n) {
    scoreRate = n;
    for (std::size_t i = 0; i < stars.size(); ++i)
      if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < n);
  }
  void PressedRateBtn() {
    StoreRated();
    Hide();
  }

 protected:
  virtual void StoreRated() = 0;
};

// One star's button: tells the popup above it how many stars were chosen.
template <class Popup> class RateStarOf : public Component {
 public:
  int score = 1;
  void Pressed() {
    if (auto* panel = this->template GetComponentInParent<Popup>(true)) panel->PressedStarBtn(score);
  }
};

}  // namespace pt
