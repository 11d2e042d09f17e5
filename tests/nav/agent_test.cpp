// The agent: flies round walls to its destination and stops there, with a
// body or without, holds still while stopped, searches at its repath rate
// (telling its listeners first), and survives what it depends on going away.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Fixture.h"

namespace pt::test {
namespace {

// Stands for the chaser that owns a listener.
class Chaser : public Component {};

enum class Mover { Transform, Kinematic, Dynamic };

struct MoverCase {
  const char* name;
  Mover mover;
};
constexpr MoverCase kMovers[] = {
    {"no body: the Transform", Mover::Transform},
    {"kinematic body", Mover::Kinematic},
    {"dynamic body (flies: no gravity)", Mover::Dynamic},
};

class AgentTest : public NavTest {
 protected:
  PathAgent* Agent(Vec2 at, Mover mover = Mover::Transform) {
    GameObject* go = app.CreateGameObject("Monster");
    go->transform()->SetPosition({at, 0});
    if (mover != Mover::Transform) {
      auto* rb = go->AddComponent<Rigidbody2D>();
      rb->SetBodyType(mover == Mover::Kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
      go->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    }
    auto* a = go->AddComponent<PathAgent>();
    a->maxSpeed = 4;
    return a;
  }
};

TEST_F(AgentTest, FliesRoundAWallToItsDestinationAndStops) {
  for (const MoverCase& c : kMovers) {
    SCOPED_TRACE(c.name);
    GameObject* wall = Wall(-0.25f, -5, 0.25f, 3);
    GridGraph* g = Graph();
    PathAgent* a = Agent({-3, -3}, c.mover);
    a->destination = {3, -3};
    app.RunFrames(1);
    ASSERT_TRUE(a->hasPath()) << ToString(a->lastSearchStatus());
    float length = a->remainingDistance();
    EXPECT_GT(length, 13);
    int frames = 0;
    while (!a->reachedEndOfPath() && frames < 400) {
      app.RunFrames(1);
      ++frames;
      EXPECT_FALSE(g->IsBlockedAt(a->position())) << "inside the wall at frame " << frames;
    }
    ASSERT_TRUE(a->reachedEndOfPath());
    // 4 units a second at 0.02 s a frame: 0.08 a frame.
    EXPECT_NEAR(static_cast<float>(frames) * 0.08f, length, 0.5f) << "at full speed all the way";
    app.RunFrames(60);
    EXPECT_LT(Vec2::Distance(a->position(), {3, -3}), 0.01f) << "stays at the destination";
    EXPECT_TRUE(a->reachedEndOfPath());
    EXPECT_GE(a->searchCount(), 2) << "searching went on";
    app.DestroyImmediate(a->gameObject());
    app.DestroyImmediate(g->gameObject());
    app.DestroyImmediate(wall);
  }
}

TEST_F(AgentTest, IsStoppedHoldsItStill) {
  for (const MoverCase& c : kMovers) {
    SCOPED_TRACE(c.name);
    GridGraph* g = Graph();
    PathAgent* a = Agent({-4, 0}, c.mover);
    a->destination = {4, 0};
    app.RunFrames(10);
    Vec2 was = a->position();
    EXPECT_GT(was.x, -4 + 0.5f);
    a->isStopped = true;
    app.RunFrames(50);
    EXPECT_LT(Vec2::Distance(a->position(), was), 1e-3f);
    EXPECT_FALSE(a->reachedEndOfPath());
    a->isStopped = false;
    app.RunFrames(10);
    EXPECT_GT(a->position().x, was.x + 0.5f) << "goes on again";
    app.DestroyImmediate(a->gameObject());
    app.DestroyImmediate(g->gameObject());
  }
}

TEST_F(AgentTest, SearchesAtItsRepathRateAndListenersSetTheDestinationFirst) {
  Graph();
  PathAgent* a = Agent({-4, -4});
  a->repathRate = 0.5f;
  // A chaser: the destination follows a target that moves on each frame.
  GameObject* target = app.CreateGameObject("Target");
  target->transform()->SetPosition({4, -4, 0});
  std::vector<float> times;
  std::vector<Vec2> ends;
  a->onSearchPath.AddListener([&] {
    times.push_back(app.time().time());
    a->destination = target->transform()->position().xy();
  });
  a->onSearchPath.AddListener([&] { ends.push_back(a->destination); });
  for (int i = 0; i < 100; ++i) {
    target->transform()->SetPosition({4, -4 + 0.05f * static_cast<float>(i), 0});
    app.RunFrames(1);
  }
  ASSERT_EQ(times.size(), 4u) << "in 2 s, every 0.5 s from the first frame";
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.5f, 0.021f);
  EXPECT_EQ(a->searchCount(), 4);
  ASSERT_EQ(ends.size(), 4u);
  EXPECT_EQ(a->path().back(), ends.back()) << "the path goes where the listener pointed it";
  EXPECT_GT(ends.back().y, ends.front().y + 1);

  a->SearchPath();
  EXPECT_EQ(times.size(), 5u) << "a search asked for tells the listeners too";
  a->repathRate = 0;
  app.RunFrames(5);
  EXPECT_EQ(times.size(), 10u) << "every frame";
}

TEST_F(AgentTest, AWalledInDestinationLeavesItWhereItIs) {
  Wall(2, 2, 4, 2.5f);
  Wall(2, 3.5f, 4, 4);
  Wall(2, 2, 2.5f, 4);
  Wall(3.5f, 2, 4, 4);
  Graph();
  PathAgent* a = Agent({-3, -3}, Mover::Kinematic);
  a->destination = {3, 3};
  app.RunFrames(60);
  EXPECT_EQ(a->lastSearchStatus(), PathStatus::NoPath);
  EXPECT_FALSE(a->hasPath());
  EXPECT_FALSE(a->reachedEndOfPath());
  EXPECT_LT(Vec2::Distance(a->position(), {-3, -3}), 1e-4f);
  EXPECT_EQ(a->steeringTarget(), a->position());
  // A destination it can reach again: off it goes.
  a->destination = {-3, 3};
  a->SearchPath();
  app.RunFrames(30);
  EXPECT_GT(a->position().y, -3 + 1);
}

TEST_F(AgentTest, WhatItDependsOnGoingAwayDoesNotHurtIt) {
  GridGraph* g = Graph();
  PathAgent* a = Agent({-4, 0});
  a->repathRate = 0.1f;
  a->destination = {4, 0};

  // A listener owned by a component that is destroyed is not called again;
  // one whose owner lives is.
  GameObject* monster = app.CreateGameObject("Chaser");
  GameObject* target = app.CreateGameObject("Target");
  Ref<GameObject> targetRef(target);
  int chaserCalls = 0, ownerlessCalls = 0;
  Component* chaser = monster->AddComponent<Chaser>();
  a->onSearchPath.AddListener(
      [&, targetRef] {
        ++chaserCalls;
        if (GameObject* t = targetRef.get()) a->destination = t->transform()->position().xy();
      },
      chaser);
  a->onSearchPath.AddListener([&] { ++ownerlessCalls; });
  target->transform()->SetPosition({3, 3, 0});
  app.RunFrames(10);
  EXPECT_GT(chaserCalls, 0);
  EXPECT_EQ(a->path().back(), (Vec2{3, 3}));

  app.DestroyImmediate(target);  // the target goes: the destination stays where it was
  app.RunFrames(10);
  EXPECT_EQ(a->destination, (Vec2{3, 3}));
  int before = chaserCalls;
  app.DestroyImmediate(monster);  // the listener's owner goes
  app.RunFrames(20);
  EXPECT_EQ(chaserCalls, before);
  EXPECT_GT(ownerlessCalls, before);
  EXPECT_EQ(a->onSearchPath.listenerCount(), 1);

  // The grid goes: no path, the agent stays.
  app.DestroyImmediate(g->gameObject());
  app.RunFrames(10);
  Vec2 at = a->position();
  EXPECT_FALSE(a->hasPath());
  EXPECT_EQ(a->lastSearchStatus(), PathStatus::EmptyGraph);
  app.RunFrames(10);
  EXPECT_EQ(a->position(), at);

  // A listener that destroys the agent itself in the middle of a search.
  Graph();
  a->onSearchPath.AddListener([&] { app.DestroyImmediate(a->gameObject()); });
  app.RunFrames(10);
  EXPECT_EQ(app.GetService<Navigation>().agents().size(), 0u);
}

}  // namespace
}  // namespace pt::test
