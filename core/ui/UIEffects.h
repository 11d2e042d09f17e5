#pragma once
// Effects that live in a panel's canvas, for the menus of every game. The engine's particle systems draw
// in the world, under every overlay canvas, so a panel's confetti and coin
// sparkles move the panel's own pictures instead: each child of the effect's
// object is one piece.
#include <vector>

#include "engine/object/App.h"

namespace pt {

class UIEffect : public Component {
 public:
  bool playOnEnable = true;

  void OnEnable() override {
    if (playOnEnable) Play();
  }
  // Starts the effect from the beginning.
  virtual void Play() = 0;
  bool isPlaying() const { return playing_; }

 protected:
  bool playing_ = false;
  float elapsed_ = 0;
};

// Paper bits that rain down over the panel, swaying and flipping as they
// fall; new ones come from the top for `seconds`, then the rain ends.
class ConfettiRain : public UIEffect {
 public:
  float seconds = 3.5f;
  float minSpeed = 260, maxSpeed = 520;  // canvas units per second, downwards
  float sway = 70;                       // canvas units either side
  float spin = 320;                      // degrees per second at most

  void Play() override;
  void Update() override;

 private:
  struct Piece {
    float x = 0, y = 0, speed = 0, phase = 0, swayRate = 0, spin = 0, flipRate = 0, angle = 0;
  };
  void Drop(std::size_t i, bool fromTop);
  std::vector<Piece> pieces_;
};

// Sparkles that burst out of the middle of the object and fade.
class SparkleBurst : public UIEffect {
 public:
  float seconds = 0.5f;
  float distance = 90;  // canvas units travelled by the fastest sparkle

  SparkleBurst() { playOnEnable = false; }
  void Play() override;
  void Update() override;

 private:
  struct Piece {
    float dx = 0, dy = 0, spin = 0;
  };
  std::vector<Piece> pieces_;
};

// Plays an effect object: activates it and restarts its particle systems and
// interface effects.
void PlayEffect(GameObject* effect);

}  // namespace pt
