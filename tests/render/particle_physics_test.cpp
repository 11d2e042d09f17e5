/*
 * Runs particles against real physics colliders to check that they bounce off solid ones, pass
 * through triggers and notify the object they hit. Three particles fall from the origin through a
 * trigger box onto a floor whose component counts the notifications.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/physics/ParticleCollisions.h"
#include "tests/render/Fixture.h"

namespace pt {
namespace {

struct HitCounter : Component {
  int hits = 0;
  GameObject* from = nullptr;
  void OnParticleCollision(GameObject* system) override {
    ++hits;
    from = system;
  }
};

TEST(ParticlePhysicsTest, ParticlesBounceOffCollidersAndTellTheObjectHit) {
  auto app = test::MakeRenderApp();
  InstallPhysics(*app);
  InstallParticleCollisions(*app);
  auto* floor = app->CreateGameObject("Floor");
  floor->transform()->SetPosition({0, -1.5f});
  floor->AddComponent<BoxCollider2D>()->SetSize({10, 1});  // top at y = -1
  auto* counter = floor->AddComponent<HitCounter>();
  auto* trigger = app->CreateGameObject("Trigger");
  trigger->transform()->SetPosition({0, -0.5f});
  auto* box = trigger->AddComponent<BoxCollider2D>();
  box->SetSize({10, 0.2f});
  box->SetIsTrigger(true);

  auto* go = app->CreateGameObject("Particles");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->Stop(true);
  ps->rateOverTime = 0;
  ps->startSpeed = 0;
  ps->startLifetime = 10;
  ps->startSize = 0.2f;
  ps->gravityModifier = 1;
  ps->shape = ParticleShape::Point;
  ps->collisionEnabled = true;
  ps->bounce = 0.5f;
  ps->Play();
  ps->Emit(3);
  // Falling 1 unit takes about 0.45 s, or 27 frames. At half the speed the way up and back takes
  // as long again, so 40 frames end before a second hit could raise the count.
  app->RunFrames(40);
  EXPECT_EQ(counter->hits, 3);  // each particle once; the trigger is passed through
  EXPECT_EQ(counter->from, go);
  for (auto& p : ps->particles()) EXPECT_GT(p.position.y, -1.0f);
}

}  // namespace
}  // namespace pt
