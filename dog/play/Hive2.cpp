/*
 * Releases pooled bees one at a time from a sequence. SpawnBee starts Release, which checks the
 * template, makes sure its pool exists, then places and launches each bee, waiting between them
 * and looking at the level again before each.
 */
#include "dog/play/Hive2.h"

#include "core/pool/ObjectPool.h"
#include "dog/play/Bee2.h"
#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"

namespace pt::dog {

void Hive2::Start() {
  cachePosition = transform()->position();
  cacheScale = transform()->localScale();
  if (!skeletonAnimation) skeletonAnimation = Ref<SkeletonAnimation>(GetComponentInChildren<SkeletonAnimation>(true));
}

void Hive2::SpawnBee(LevelController2& level) {
  released = 0;
  StartSequence(Release(Ref<LevelController2>(&level)));
}

Seq Hive2::Release(Ref<LevelController2> level) {
  App& a = app();
  if (!a.GetService<Resources>().LoadTemplate(Bee2::kTemplate)) {
    a.log().Error("Hive2: the bee template '{}' is missing", Bee2::kTemplate);
    co_return;
  }
  if (!ObjectPool2::HasPool(a, Bee2::kTemplate)) ObjectPool2::CreatePool(a, Bee2::kTemplate);
  if (skeletonAnimation && skeletonAnimation->EnsureLoaded()) {
    skeletonAnimation->SetAnimation(0, "Release", false);
    skeletonAnimation->AddAnimation(0, "Idle", true, 0);
  }
  // A hive with scale -1 has side -1 and launches with x velocity 1, to the right; an unmirrored
  // one launches with -1, to the left.
  float side = transform()->localScale().x < 0 ? -1.0f : 1.0f;
  for (int i = 0; i < amountBee; ++i) {
    // A level that has ended (or gone) lets out no more bees.
    if (!level || level->isEnd) co_return;
    GameObject* go = ObjectPool2::Spawn(a, Bee2::kTemplate, level->transform(), transform()->position(), 0);
    if (!go) co_return;
    go->transform()->SetPosition(transform()->position());
    go->transform()->SetLocalScale(transform()->localScale());
    // The tilt is cleared so that a bee reused from the pool starts level.
    go->transform()->SetLocalEulerAngles({0, 0, 0});
    auto* bee = go->GetComponent<Bee2>();
    if (!bee) {
      a.log().Error("Hive2: '{}' has no Bee2 at its root", Bee2::kTemplate);
      ObjectPool2::Recycle(go);
      co_return;
    }
    auto& random = a.random();
    Vec2 velocity{-side, random.Range(-kLaunchSpread, kLaunchSpread)};
    bool left = random.Range(0, 2) == 0;
    bee->FlyToTarget(*level, velocity, level->target, left, kLaunchTime, i % 2 == 0, i);
    ++released;
    // With three bees the launches come at about 0, 0.1 and 0.2 s; the level may end during a
    // wait, hence the test at the top of the loop.
    co_await Wait(kReleaseGap);
  }
}

}  // namespace pt::dog
