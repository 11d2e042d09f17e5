// World and local poses through a hierarchy, re-parenting, sibling order.
#include <gtest/gtest.h>

#include "engine/object/App.h"

namespace pt {
namespace {

// Compares within a tolerance, since rotation by sine and cosine leaves small float errors.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldPoseThroughRotatedScaledParent) {
  App app;
  auto* p = app.CreateGameObject("P")->transform();
  p->SetLocalPosition({10, 0, 0});
  p->SetLocalRotationZ(90);
  p->SetLocalScale({2, 2, 1});
  auto* c = app.CreateGameObject("C", p)->transform();
  c->SetLocalPosition({1, 0, 0});
  // The local (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees to (0, 2, 0), then moved by
  // the parent's (10, 0, 0).
  ExpectNear(c->position(), {10, 2, 0});
  EXPECT_NEAR(c->rotationZ(), 90, 1e-4f);
  c->SetPosition({10, 4, 0});
  // The same path backwards: (10, 4, 0) less the parent's position is (0, 4, 0), turned back it is
  // (4, 0, 0), and divided by 2 it is (2, 0, 0).
  ExpectNear(c->localPosition(), {2, 0, 0});
  ExpectNear(c->InverseTransformPoint(c->TransformPoint({0.5f, 0.25f, 0})), {0.5f, 0.25f, 0});
}

TEST(Transform, SetParentKeepsWorldPoseOrLocal) {
  App app;
  auto* p = app.CreateGameObject("P")->transform();
  p->SetLocalPosition({5, 5, 0});
  p->SetLocalRotationZ(45);
  auto* c = app.CreateGameObject("C")->transform();
  c->SetLocalPosition({1, 2, 0});
  // True keeps the world pose, so the local pose has to change to cancel the parent's offset and
  // its 45 degrees.
  c->SetParent(p, true);
  ExpectNear(c->position(), {1, 2, 0});
  EXPECT_NEAR(c->rotationZ(), 0, 1e-4f);
  c->SetParent(nullptr, false);
  // Detached objects go to the end of the root list.
  EXPECT_EQ(app.rootObjects().back(), c);
  // A cycle is refused.
  p->SetParent(c, true);
  EXPECT_EQ(p->parent(), c);
  // C is P's parent by now, so this call changes nothing and C stays a root.
  c->SetParent(p);
  EXPECT_EQ(c->parent(), nullptr);
}

TEST(Transform, SiblingOrderAndFind) {
  App app;
  auto* root = app.CreateGameObject("Root")->transform();
  for (const char* n : {"A", "B", "C"}) app.CreateGameObject(n, root);
  // The order goes from A B C to C A B here, back to A B C with SetAsLastSibling, and to B A C
  // once A is moved to index 1.
  root->Find("C")->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0)->name(), "C");
  root->GetChild(0)->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(2)->name(), "C");
  root->Find("A")->SetSiblingIndex(1);
  EXPECT_EQ(root->GetChild(1)->name(), "A");
  EXPECT_EQ(root->Find("Nope"), nullptr);
}

}  // namespace
}  // namespace pt
