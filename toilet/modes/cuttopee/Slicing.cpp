#include "toilet/modes/cuttopee/Slicing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace pt::toilet {

namespace {

float Along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAlong(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

struct Piece {
  float lo, hi;  // along the long axis, the plank's local units
  bool anchoredStart, anchoredEnd;
};

// Splits `plank` where the segment crosses its middle line. False when the
// segment misses that line.
bool Split(App& app, CutPlank& plank, Vec2 from, Vec2 to, float thickness) {
  GameObject* go = plank.gameObject();
  auto* box = go->GetComponent<BoxCollider2D>();
  if (!box || box->isTrigger()) return false;
  Transform* t = go->transform();
  Vec2 a = t->InverseTransformPoint(Vec3{from, 0}).xy();
  Vec2 b = t->InverseTransformPoint(Vec3{to, 0}).xy();
  Vec2 size = box->size(), center = box->offset();
  int axis = size.x >= size.y ? 0 : 1, across = 1 - axis;
  float span = Along(b, across) - Along(a, across);
  if (std::fabs(span) < 1e-6f) return false;  // along the plank, not across it
  float s = (Along(center, across) - Along(a, across)) / span;
  if (s < 0 || s > 1) return false;
  float at = Along(a, axis) + s * (Along(b, axis) - Along(a, axis));
  float half = Along(size, axis) / 2, lo = Along(center, axis) - half, hi = Along(center, axis) + half;
  if (at <= lo || at >= hi) return false;

  Vec3 scale = t->lossyScale();
  float unit = std::max(std::fabs(axis == 0 ? scale.x : scale.y), 1e-4f);  // world units per local unit
  float gap = thickness / unit;
  Rigidbody2D* body = go->GetComponent<Rigidbody2D>();
  auto* sprite = go->GetComponent<SpriteRenderer>();
  float full = hi - lo;
  const Piece pieces[] = {{lo, at - gap / 2, plank.anchoredStart, false}, {at + gap / 2, hi, false, plank.anchoredEnd}};
  int index = 0;
  for (const Piece& p : pieces) {
    float length = p.hi - p.lo;
    if (length * unit < plank.minPiece) continue;
    Vec2 mid = center;
    SetAlong(mid, axis, (p.lo + p.hi) / 2);
    Vec3 world = t->TransformPoint(Vec3{mid, 0});
    GameObject* copy = Instantiate(app, go, t->parent());
    if (!copy) continue;
    copy->SetName(go->name() + (index++ == 0 ? " a" : " b"));
    copy->transform()->SetPosition({world.x, world.y, t->position().z});
    auto* copyBox = copy->GetComponent<BoxCollider2D>();
    Vec2 pieceSize = size;
    SetAlong(pieceSize, axis, length);
    copyBox->SetSize(pieceSize);
    copyBox->SetOffset({0, 0});
    if (auto* copySprite = copy->GetComponent<SpriteRenderer>(); copySprite && sprite &&
                                                                  sprite->drawMode != SpriteDrawMode::Simple) {
      Vec2 drawn = sprite->drawSize;
      SetAlong(drawn, axis, Along(drawn, axis) * length / full);
      copySprite->drawSize = drawn;
    }
    auto* copyPlank = copy->GetComponent<CutPlank>();
    copyPlank->anchoredStart = p.anchoredStart;
    copyPlank->anchoredEnd = p.anchoredEnd;
    auto* copyBody = copy->GetComponent<Rigidbody2D>();
    if (body && copyBody) {
      // A piece of a moving plank goes on as the points it is made of went.
      copyBody->SetVelocity(body->GetPointVelocity(world.xy()));
      copyBody->SetAngularVelocity(body->angularVelocity());
      if (!body->useAutoMass()) copyBody->SetMass(body->mass() * length / full);
    } else if (!copyBody && !p.anchoredStart && !p.anchoredEnd) {
      // Cut loose from the world: it falls.
      copyBody = copy->AddComponent<Rigidbody2D>();
      copyBody->SetUseAutoMass(true);
    }
  }
  // Out of the world at once, so nothing meets the plank and its pieces together.
  go->SetActive(false);
  app.Destroy(go);
  return true;
}

}  // namespace

int SliceGround(App& app, Vec2 from, Vec2 to, float thickness, LayerMask layers) {
  Vec2 d = to - from;
  float length = d.Length();
  if (length < 1e-5f) return 0;
  std::vector<Ref<CutPlank>> crossed;
  for (const RaycastHit2D& hit : app.GetService<Physics2D>().RaycastAll(from, d / length, length, layers)) {
    auto* plank = hit.collider->GetComponent<CutPlank>();
    if (!plank || plank->destroyRequested()) continue;
    if (std::none_of(crossed.begin(), crossed.end(), [&](const Ref<CutPlank>& r) { return r.get() == plank; }))
      crossed.emplace_back(plank);
  }
  int cut = 0;
  for (auto& plank : crossed)
    if (plank && Split(app, *plank, from, to, thickness)) ++cut;
  return cut;
}

}  // namespace pt::toilet
