#include "dog/play/Eye2.h"

namespace pt::dog {

void Eye2::SetTarget(Transform* t) {
  target = Ref<Transform>(t);
  stopped = false;
}

void Eye2::Update() {
  if (stopped || !target) return;
  Transform* parent = transform()->parent();
  Vec3 from = parent ? parent->position() : Vec3{};
  Vec3 to = target->position();
  Vec2 dir = Vec2{to.x - from.x, to.y - from.y};
  // On the eyes' centre itself the pupils keep where they are.
  if (dir.Length() <= 1e-6f) return;
  dir = dir.Normalized() * radius;
  transform()->SetLocalPosition({dir.x, dir.y, transform()->localPosition().z});
}

}  // namespace pt::dog
