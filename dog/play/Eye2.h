#pragma once
// The dog's pupils: an object under the eyes' centre that moves a short way
// from it towards what the dog looks at.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace pt::dog {

class Eye2 : public Component {
 public:
  Ref<Transform> target;
  bool stopped = true;
  float radius = 0.05f;  // how far the pupils leave the eyes' centre

  void SetTarget(Transform* t);
  void Update() override;
};

}  // namespace pt::dog
