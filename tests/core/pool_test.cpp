// Object pools: creating pools, spawning and recycling with their counts,
// copies destroyed by others, unpooled objects, lists, the component forms,
// startup pools from templates and the two separate pools.
#include <gtest/gtest.h>

#include "tests/core/CoreFixture.h"

namespace pt {
namespace {

using test::CoreFixture;
using test::Probe;
// Each test builds its own CoreFixture app, so pools start empty and nothing carries over from one
// test to the next. A copy is followed through CreatePool, Spawn and Recycle, and the waiting and
// handed-out counts are compared after the moves, which catches a copy that is lost or counted
// twice. Tests that must prove an object is gone hold it in a Ref and run a frame before looking,
// because a destroyed object disappears only then.
constexpr const char* kCoin = "Fx/Coin";

TEST(ObjectPools, CreatePoolMakesInactiveCopiesThatSpawnHandsOut) {
  CoreFixture f;
  ObjectPool::CreatePool(*f.app, kCoin, 3);
  ObjectPool& pool = ObjectPool::instance(*f.app);
  EXPECT_EQ(pool.gameObject()->name(), "ObjectPool");
  EXPECT_EQ(ObjectPool::CountPooled(*f.app, kCoin), 3);
  for (GameObject* copy : ObjectPool::GetPooled(*f.app, kCoin)) {
    EXPECT_FALSE(copy->activeSelf());
    // Waiting copies are children of the pool object. The same parent is checked again after
    // Recycle, since a returning coin has to leave the Hud.
    EXPECT_EQ(copy->transform()->parent(), pool.transform());
    EXPECT_EQ(copy->GetComponent<Probe>()->awakes, 0);  // waiting copies have not woken
  }
  ObjectPool::CreatePool(*f.app, kCoin, 3);  // a second time changes nothing
  EXPECT_EQ(ObjectPool::CountPooled(*f.app, kCoin), 3);

  GameObject* parent = f.app->CreateGameObject("Hud");
  // The parent stands away from the origin to tell local from world placement. If Spawn took {1,
  // 2, 0} as a world position, the local position would read {-9, 2, 0} instead.
  parent->transform()->SetLocalPosition({10, 0, 0});
  GameObject* coin = ObjectPool::Spawn(*f.app, kCoin, parent->transform(), {1, 2, 0}, 45);
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->activeInHierarchy());
  // The copy wakes on its first activation, so the count goes from 0 to 1 with the spawn and not
  // with CreatePool.
  EXPECT_EQ(coin->GetComponent<Probe>()->awakes, 1);
  EXPECT_EQ(coin->transform()->parent(), parent->transform());
  EXPECT_EQ(coin->transform()->localPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(coin->transform()->localRotationZ(), 45);
  EXPECT_TRUE(ObjectPool::IsSpawned(coin));
  // Three copies were made and one is out, so the counts split into 2 and 1. A handed-out copy
  // must leave the waiting list, or it could be given out twice.
  EXPECT_EQ(ObjectPool::CountPooled(*f.app, kCoin), 2);
  EXPECT_EQ(ObjectPool::CountSpawned(*f.app, kCoin), 1);

  ObjectPool::Recycle(coin);
  EXPECT_FALSE(coin->activeSelf());
  // Recycle switches the coin off through the normal activation path, so its components get their
  // disable call exactly once.
  EXPECT_EQ(coin->GetComponent<Probe>()->disables, 1);
  EXPECT_EQ(coin->transform()->parent(), pool.transform());
  EXPECT_FALSE(ObjectPool::IsSpawned(coin));
  EXPECT_EQ(ObjectPool::CountPooled(*f.app, kCoin), 3);
  EXPECT_EQ(ObjectPool::CountSpawned(*f.app, kCoin), 0);
  // Oldest first: the recycled coin waits behind the two that never left.
  auto waiting = ObjectPool::GetPooled(*f.app, kCoin);
  EXPECT_EQ(waiting.back(), coin);
}

TEST(ObjectPools, AnEmptyPoolCreatesAndRecordsNewCopies) {
  CoreFixture f;
  ObjectPool::CreatePool(*f.app, kCoin);
  // CreatePool without a count makes no copies, so this Spawn has to create one. It must also
  // record it as handed out, because Recycle destroys what the pool has no record of.
  GameObject* coin = ObjectPool::Spawn(*f.app, kCoin);
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->activeSelf());  // as active as the template
  EXPECT_TRUE(ObjectPool::IsSpawned(coin));
  ObjectPool::Recycle(coin);
  EXPECT_EQ(ObjectPool::CountPooled(*f.app, kCoin), 1);
  // Getting the same pointer back shows that the copy was reused and not replaced by a new one.
  EXPECT_EQ(ObjectPool::Spawn(*f.app, kCoin), coin);
}

TEST(ObjectPools, WaitingCopiesDestroyedByOthersAreSkipped) {
  // Destroyed and gone (a frame later), or destroyed in this very frame.
  for (bool frameBetween : {true, false}) {
    SCOPED_TRACE(frameBetween);
    CoreFixture f;
    ObjectPool::CreatePool(*f.app, kCoin, 2);
    auto waiting = ObjectPool::GetPooled(*f.app, kCoin);
    // Both copies are held by Ref because one of them is about to be destroyed behind the pool's
    // back, and a plain pointer to it could not be asked for safely after the frame.
    Ref<GameObject> first(waiting[0]), second(waiting[1]);
    f.app->Destroy(first.get());
    if (frameBetween) f.app->Frame();
    // Without a frame between, the first copy still exists but has been told to go, and the count
    // must leave it out all the same.
    EXPECT_EQ(ObjectPool::CountPooled(*f.app, kCoin), 1);
    // The destroyed copy was first in line, so Spawn has to step over it and give out the second.
    // That empties the pool, and the next Spawn creates a new copy.
    EXPECT_EQ(ObjectPool::Spawn(*f.app, kCoin), second.get());
    GameObject* fresh = ObjectPool::Spawn(*f.app, kCoin);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first.get());
    EXPECT_TRUE(ObjectPool::IsSpawned(fresh));
    // The two are the second copy and the fresh one. The destroyed copy was never handed out and
    // must not be counted here.
    EXPECT_EQ(ObjectPool::CountSpawned(*f.app, kCoin), 2);
  }
}

TEST(ObjectPools, RecyclingWhatThePoolDidNotHandOutDestroysIt) {
  CoreFixture f;
  GameObject* unpooled = ObjectPool::Spawn(*f.app, kCoin);  // no pool for the template
  ASSERT_NE(unpooled, nullptr);
  // Spawn still delivers an object when its template has no pool, but keeps no record of it. That
  // missing record is what later makes Recycle destroy it.
  EXPECT_FALSE(ObjectPool::IsSpawned(unpooled));
  // Two kinds of stranger are tried: a copy of a template that has no pool, and an object that
  // came from no template at all.
  Ref<GameObject> a(unpooled), b(f.app->CreateGameObject("Effect"));
  ObjectPool::Recycle(a.get());
  ObjectPool::Recycle(b.get());
  f.app->Frame();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  // Neither object may end up waiting in a pool, which a count over all templates confirms.
  EXPECT_EQ(ObjectPool::CountAllPooled(*f.app), 0);
}

TEST(ObjectPools, HandedOutCopiesDestroyedByOthersAreForgotten) {
  CoreFixture f;
  ObjectPool::CreatePool(*f.app, kCoin, 2);
  GameObject* a = ObjectPool::Spawn(*f.app, kCoin);
  GameObject* b = ObjectPool::Spawn(*f.app, kCoin);
  f.app->Destroy(a);
  // After this frame the pointer a refers to nothing and is not used again. The pool has to find
  // out by itself that one of its two copies is gone.
  f.app->Frame();
  EXPECT_EQ(ObjectPool::CountSpawned(*f.app, kCoin), 1);
  ObjectPool::RecycleAll(*f.app);  // must not touch the destroyed one
  EXPECT_EQ(ObjectPool::CountPooled(*f.app, kCoin), 1);
  // Comparing the whole list, not only its size, shows that the survivor is b.
  EXPECT_EQ(ObjectPool::GetPooled(*f.app, kCoin), (std::vector<GameObject*>{b}));
}

TEST(ObjectPools, GetSpawnedAppendsOrClearsTheCallersList) {
  CoreFixture f;
  ObjectPool::CreatePool(*f.app, kCoin, 2);
  GameObject* a = ObjectPool::Spawn(*f.app, kCoin);
  GameObject* b = ObjectPool::Spawn(*f.app, kCoin);
  GameObject* other = f.app->CreateGameObject("Other");
  // The list starts with an object the pool does not know, which makes the two modes visible: true
  // keeps it and appends, false clears it first.
  std::vector<GameObject*> list{other};
  ObjectPool::GetSpawned(*f.app, kCoin, list, true);
  // Copies are listed in the order they were handed out, a before b.
  EXPECT_EQ(list, (std::vector<GameObject*>{other, a, b}));
  ObjectPool::GetSpawned(*f.app, kCoin, list, false);
  EXPECT_EQ(list, (std::vector<GameObject*>{a, b}));
  std::vector<GameObject*> pooled{other};
  // Both copies are out, so nothing is waiting. The list must be cleared even when there is
  // nothing to put in it.
  ObjectPool::GetPooled(*f.app, kCoin, pooled, false);
  EXPECT_TRUE(pooled.empty());
}

TEST(ObjectPools, RecycleAllAndDestroyAllByTemplate) {
  CoreFixture f;
  ObjectPool::CreatePool(*f.app, kCoin, 1);
  // A second template with its own pool shows that the calls naming kCoin leave other pools alone.
  ObjectPool::CreatePool(*f.app, "Levels/Level", 0);
  GameObject* c1 = ObjectPool::Spawn(*f.app, kCoin);
  GameObject* c2 = ObjectPool::Spawn(*f.app, kCoin);
  GameObject* level = ObjectPool::Spawn(*f.app, "Levels/Level");
  ObjectPool::RecycleAll(*f.app, kCoin);
  // One coin was made in advance and the other was created by the second Spawn. Both count as the
  // pool's own and come back, which gives 2.
  EXPECT_EQ(ObjectPool::CountPooled(*f.app, kCoin), 2);
  EXPECT_TRUE(ObjectPool::IsSpawned(level));
  EXPECT_FALSE(ObjectPool::IsSpawned(c1) || ObjectPool::IsSpawned(c2));

  // One of the two coins goes out again, so DestroyAll meets one handed-out copy and one waiting
  // copy and has to remove both.
  ObjectPool::Spawn(*f.app, kCoin);
  // Which of the two was handed out does not matter, because the Refs cover both.
  Ref<GameObject> r1(c1), r2(c2);
  ObjectPool::DestroyAll(*f.app, kCoin);
  f.app->Frame();
  EXPECT_FALSE(r1);
  EXPECT_FALSE(r2);
  EXPECT_EQ(ObjectPool::CountPooled(*f.app, kCoin), 0);
  EXPECT_EQ(ObjectPool::CountSpawned(*f.app, kCoin), 0);
  // The pool itself stays: new copies are still recorded.
  EXPECT_TRUE(ObjectPool::HasPool(*f.app, kCoin));
  EXPECT_TRUE(ObjectPool::IsSpawned(ObjectPool::Spawn(*f.app, kCoin)));
  EXPECT_TRUE(ObjectPool::IsSpawned(level));
}

TEST(ObjectPools, RecycleIntoATemplatePoolDirectly) {
  CoreFixture f;
  // This coin is made before the pool exists and without its help, so plain Recycle would destroy
  // it. Naming the template is what lets the pool take it in.
  GameObject* loose = Instantiate(*f.app, kCoin);
  ObjectPool::CreatePool(*f.app, kCoin);
  ObjectPool::Recycle(loose, kCoin);
  EXPECT_EQ(ObjectPool::CountPooled(*f.app, kCoin), 1);
  // A template without a pool gets one rather than losing the object.
  GameObject* level = Instantiate(*f.app, "Levels/Level");
  ObjectPool::Recycle(level, "Levels/Level");
  EXPECT_EQ(ObjectPool::CountPooled(*f.app, "Levels/Level"), 1);
  // The trace holds exactly one log entry after both calls, so at most one of them may report
  // anything.
  EXPECT_EQ(f.TraceOf("log").size(), 1u);
}

TEST(ObjectPools, ComponentAndExtensionForms) {
  CoreFixture f;
  using Ext = ObjectPoolExtensions;
  // Of ties an app and a template together for the calls that follow. It takes a TemplateRef here
  // and a plain path further down.
  Ext::Of(*f.app, TemplateRef{kCoin}).CreatePool(2);
  // The component form returns the Probe on the spawned copy. IsSpawned and Recycle accept that
  // component and act on the object it belongs to.
  Probe* probe = ObjectPool::Spawn<Probe>(*f.app, kCoin);
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(ObjectPool::IsSpawned(probe));
  std::vector<Probe*> waiting;
  ObjectPool::GetPooled(*f.app, kCoin, waiting);
  // Two copies were made and one is out, so one Probe is left waiting.
  EXPECT_EQ(waiting.size(), 1u);
  std::vector<Probe*> out;
  ObjectPool::GetSpawned(*f.app, kCoin, out);
  EXPECT_EQ(out, (std::vector<Probe*>{probe}));
  ObjectPool::Recycle(probe);
  // The coin was recycled through ObjectPool and is counted through the extension, so both must
  // work on the same pool.
  EXPECT_EQ(Ext::Of(*f.app, kCoin).CountPooled(), 2);

  GameObject* viaExt = Ext::Of(*f.app, kCoin).Spawn();
  EXPECT_TRUE(Ext::IsSpawned(viaExt));
  Ext::Recycle(viaExt);
  EXPECT_EQ(Ext::Of(*f.app, kCoin).CountSpawned(), 0);
}

TEST(ObjectPools, TheTwoGamesPoolsNeverShareCopies) {
  CoreFixture f;
  ObjectPool::CreatePool(*f.app, kCoin, 2);
  ObjectPool2::CreatePool(*f.app, kCoin, 1);
  // Both pool objects carry the same name, so only comparing the objects themselves shows that
  // there are two.
  EXPECT_NE(ObjectPool::instance(*f.app).gameObject(), ObjectPool2::instance(*f.app).gameObject());
  EXPECT_EQ(ObjectPool2::instance(*f.app).gameObject()->name(), "ObjectPool");
  EXPECT_EQ(ObjectPool::CountPooled(*f.app, kCoin), 2);
  EXPECT_EQ(ObjectPool2::CountPooled(*f.app, kCoin), 1);
  GameObject* fromFirst = ObjectPool::Spawn(*f.app, kCoin);
  EXPECT_FALSE(ObjectPool2::IsSpawned(fromFirst));
  Ref<GameObject> r(fromFirst);
  ObjectPool2::Recycle(fromFirst);  // unknown to the dog game's pool: destroyed
  f.app->Frame();
  EXPECT_FALSE(r);
  // The foreign coin was not adopted: the second pool still holds just the copy it made.
  EXPECT_EQ(ObjectPool2::CountPooled(*f.app, kCoin), 1);
}

TEST(ObjectPools, StartupPoolsFollowTheirMode) {
  // The two numbers are the waiting coins right after the template is instantiated and after one
  // frame. They tell a pool filled on waking from one filled on start, and both from one that
  // waits to be asked.
  struct Case {
    const char* templ;
    int atCreation, afterFirstFrame;
  };
  for (const Case& c : {Case{"Pools/OnAwake", 2, 2}, Case{"Pools/OnStart", 0, 2}, Case{"Pools/Manual", 0, 0}}) {
    SCOPED_TRACE(c.templ);
    CoreFixture f;
    GameObject* go = Instantiate(*f.app, c.templ);
    ASSERT_NE(go, nullptr);
    // Without this check, a count of 0 might come from a startup list that failed to load and not
    // from the mode.
    EXPECT_TRUE(f.app->GetService<Resources>().TemplateErrors(c.templ).empty());
    // The pool that came with the template must become the instance. A separately created one
    // would not have its startup list.
    EXPECT_EQ(&ObjectPool::instance(*f.app), go->GetComponent<ObjectPool>());
    EXPECT_EQ(ObjectPool::CountPooled(*f.app, kCoin), c.atCreation);
    f.app->Frame();
    EXPECT_EQ(ObjectPool::CountPooled(*f.app, kCoin), c.afterFirstFrame);
    ObjectPool::CreateStartupPools(*f.app);
    // The Manual case is filled by the first of these calls, and the other modes were filled
    // earlier. A repeated fill would give 4 or more coins instead of 2.
    ObjectPool::CreateStartupPools(*f.app);  // once per pool
    EXPECT_EQ(ObjectPool::CountPooled(*f.app, kCoin), 2);
  }
}

TEST(ObjectPools, BadStartupPoolsNameTheFileAndField) {
  CoreFixture f;
  Instantiate(*f.app, "Pools/Bad");
  auto errors = f.app->GetService<Resources>().TemplateErrors("Pools/Bad");
  std::vector<std::string> paths;
  for (auto& e : errors) {
    EXPECT_NE(e.file.find("Pools/Bad.json"), std::string::npos);
    paths.push_back(e.path);
  }
  // The size is asserted first so that a mismatch prints the full list of paths.
  ASSERT_EQ(paths.size(), 3u) << ::testing::PrintToString(paths);
  // Each path leads from the top of the template to the faulty field, counting from 0, so
  // startupPools/1 is the second entry. One bad entry must not hide the faults in those after it.
  EXPECT_EQ(paths, (std::vector<std::string>{"/components/0/startupPools/0/size",
                                             "/components/0/startupPools/1/template",
                                             "/components/0/startupPools/2/count"}));
}

TEST(ObjectPools, APoolLostWithItsSceneIsReplacedByAFreshOne) {
  CoreFixture f;
  f.app->scenes().AddScene(0, "Empty", "Scenes/Empty");
  ObjectPool::CreatePool(*f.app, kCoin, 2);
  // The Ref empties when the pool component is destroyed, which proves the old pool did not
  // survive the scene change.
  Ref<ObjectPool> before(&ObjectPool::instance(*f.app));
  f.app->scenes().LoadScene("Empty");
  f.app->Frame();
  EXPECT_FALSE(before);
  EXPECT_EQ(ObjectPool::CountPooled(*f.app, kCoin), 0);
  // The replacement starts with no templates at all. Code that needs a pool in the new scene has
  // to call CreatePool again.
  EXPECT_FALSE(ObjectPool::HasPool(*f.app, kCoin));
}

// Gives its coin back when it goes, as level objects that hold effects do.
struct CoinHolder : Component {
  Ref<GameObject> coin;
  void OnDestroy() override {
    // The coin may have been destroyed before its holder during an unload. The Ref is empty then,
    // and there is nothing to give back.
    if (coin) ObjectPool::Recycle(coin.get());
  }
};

TEST(ObjectPools, RecyclingWhileTheSceneUnloadsLosesNothingAndLeaksNothing) {
  // The holder goes before or after the pool in the unload.
  for (bool holderFirst : {true, false}) {
    SCOPED_TRACE(holderFirst);
    CoreFixture f;
    f.app->scenes().AddScene(0, "Empty", "Scenes/Empty");
    // CreatePool brings the pool object into the scene, so making the holder before or after that
    // call swaps the order of the two.
    GameObject* holder = holderFirst ? f.app->CreateGameObject("Holder") : nullptr;
    ObjectPool::CreatePool(*f.app, kCoin, 1);
    if (!holder) holder = f.app->CreateGameObject("Holder");
    // The coin hangs under the holder, so it is caught in the same unload while OnDestroy tries to
    // hand it to a pool that is going too, or has already gone.
    Ref<GameObject> coin(ObjectPool::Spawn(*f.app, kCoin, holder->transform()));
    holder->AddComponent<CoinHolder>()->coin = coin;
    f.app->scenes().LoadScene("Empty");
    // Two frames leave time for the scene change and for whatever is destroyed as a result of it.
    f.app->RunFrames(2);
    EXPECT_FALSE(coin);
    // A count left above 0 would mean that the record of the coin had outlived the coin.
    EXPECT_EQ(ObjectPool::CountSpawned(*f.app, kCoin), 0);
    EXPECT_EQ(ObjectPool::CountPooled(*f.app, kCoin), 0);
  }
}

}  // namespace
}  // namespace pt
