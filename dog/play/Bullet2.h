#pragma once
// The queen's stinger: it flies straight at the dog it was fired at and
// bursts on the first thing it touches (the line, the ground, a dog). What it
// does to a dog is its template's tag (a trap tag kills the dog it reaches).
#include "engine/object/Component.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt::dog {

class Bullet2 : public Component {
 public:
  static constexpr const char* kBurstEffect = "VFX2/VFX_BeeFireExplosion";

  bool activation = false;
  float speed = 5.0f;

  // Flies at `target` (nothing without one).
  void Init(Transform* target);
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace pt::dog
