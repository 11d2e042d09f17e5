// Digging: discs erased from chunked ground, only the chunks touched are
// rebuilt, and what rests on the ground hears no Exit or Enter while it keeps
// its support (and falls, with its Exit, once the support is dug away).
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "Fixture.h"

namespace pt::test {
namespace {

// Writes every physics message into a journal as "Kind:Other".
class MessageLog : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  void Note(const std::string& kind, Collider2D* other) {
    journal->push_back(kind + ":" + (other ? other->gameObject()->name() : "?"));
  }
  void OnCollisionEnter2D(const Collision2D& c) override { Note("CollisionEnter", c.collider); }
  void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c.collider); }
  void OnTriggerEnter2D(Collider2D* c) override { Note("TriggerEnter", c); }
  void OnTriggerExit2D(Collider2D* c) override { Note("TriggerExit", c); }
};

int Count(const std::vector<std::string>& j, const std::string& line) {
  return static_cast<int>(std::count(j.begin(), j.end(), line));
}

TEST_F(TerrainTest, EraseTakesADiscOut) {
  auto* ground = Sprite("Ground", Rect(-5, -5, 5, 5));
  for (float r : {0.3f, 1.0f}) {
    double before = ground->area();
    Vec2 c{r > 0.5f ? 2.0f : -2.0f, 1};
    EXPECT_EQ(terrain().Erase(c, r), 1);
    EXPECT_NEAR(before - ground->area(), kPi * r * r, 0.01 * kPi * r * r) << "radius " << r;
    EXPECT_FALSE(ground->shape().Contains(c));
  }
  // Across chunk borders (at multiples of 2) the seams close again.
  EXPECT_EQ(terrain().Erase({0, 0}, 0.5f), 1);
  EXPECT_EQ(ground->shape().Islands().size(), 1u);
  EXPECT_EQ(ground->shape().paths().size(), 4u) << "one outline and three holes";
  EXPECT_EQ(terrain().Erase({20, 20}, 1), 0) << "far away";
}

TEST_F(TerrainTest, EraseWorksInTheSpritesOwnSpace) {
  // Ground turned 90 degrees and scaled 2: a world disc of radius 1 is a
  // local disc of radius 0.5 at the mapped point.
  auto* ground = Sprite("Ground", Rect(-2, -2, 2, 2), {10, 0});
  ground->transform()->SetRotationZ(90);
  ground->transform()->SetLocalScale({2, 2, 1});
  double before = ground->area();
  ASSERT_EQ(terrain().Erase({10, 2}, 1), 1);
  EXPECT_NEAR(before - ground->area(), kPi * 0.25, 0.01 * kPi * 0.25);
  // World (10, 2) is local (1, 0).
  EXPECT_FALSE(ground->shape().Contains({1, 0}));
  EXPECT_TRUE(ground->shape().Contains({0, 1}));
}

TEST_F(TerrainTest, AStrokeRebuildsOnlyTheChunksItTouches) {
  // 10 x 10 units over the chunk grid (squares of 2 from the origin):
  // columns and rows -3..2, 36 chunks, each built once.
  auto* ground = Sprite("Ground", Rect(-5, -5, 5, 5));
  ASSERT_EQ(ground->chunks().size(), 36u);
  for (const auto& c : ground->chunks()) EXPECT_EQ(c.rebuilds, 1);
  // A stroke of 20 brush steps along y = 3.5 from x = -4.5 to -0.5, radius
  // 0.3: chunks of row iy = 1 (y 2..4) and columns ix = -3..-1.
  for (int i = 0; i <= 20; ++i) terrain().Erase({-4.5f + 0.2f * i, 3.5f}, 0.3f);
  int touched = 0;
  for (const auto& c : ground->chunks()) {
    bool onStroke = c.iy == 1 && c.ix >= -3 && c.ix <= -1;
    if (onStroke) {
      EXPECT_GT(c.rebuilds, 1) << c.ix << "," << c.iy;
      ++touched;
    } else {
      EXPECT_EQ(c.rebuilds, 1) << c.ix << "," << c.iy << " was rebuilt";
    }
  }
  EXPECT_EQ(touched, 3);
  EXPECT_EQ(ground->rebuildCount(), 36 + [&] {
    int n = 0;
    for (const auto& c : ground->chunks()) n += c.rebuilds - 1;
    return n;
  }());
}

TEST_F(TerrainTest, WhatRestsOnTheGroundHearsNothingWhileDiggingLeavesItsSupport) {
  // Ground 12 x 2 (top at y = 1); a box resting on it at x = -3 (in chunk
  // ix = -2, x -4..-2) and a ball-shaped sensor floating half in the ground at
  // x = 3 (chunk ix = 1).
  auto* ground = Sprite("Ground", Rect(-6, -1, 6, 1));
  auto* box = app.CreateGameObject("Box");
  box->transform()->SetPosition({-3, 1.5f});
  auto* boxBody = box->AddComponent<Rigidbody2D>();
  box->AddComponent<BoxCollider2D>()->SetSize({1, 1});
  auto* sensor = app.CreateGameObject("Sensor");
  sensor->transform()->SetPosition({3, 1});
  auto* sensorBody = sensor->AddComponent<Rigidbody2D>();
  sensorBody->SetGravityScale(0);
  auto* sensorShape = sensor->AddComponent<CircleCollider2D>();
  sensorShape->SetRadius(0.4f);
  sensorShape->SetIsTrigger(true);
  std::vector<std::string> boxLog, sensorLog;
  box->AddComponent<MessageLog>()->journal = &boxLog;
  sensor->AddComponent<MessageLog>()->journal = &sensorLog;
  Steps(80);
  ASSERT_EQ(Count(boxLog, "CollisionEnter:Ground"), 1);
  ASSERT_EQ(Count(sensorLog, "TriggerEnter:Ground"), 1);
  ASSERT_TRUE(boxBody->IsSleeping()) << "the box has settled";
  float restingY = box->transform()->position().y;
  boxLog.clear();
  sensorLog.clear();

  struct Stroke {
    const char* name;
    std::function<Vec2(int)> at;  // brush centre at frame i
    float radius;
  };
  for (const Stroke& s : {
           // Elsewhere: chunks the box and the sensor do not touch.
           Stroke{"elsewhere", [](int i) { return Vec2{-0.5f + 0.02f * i, 0.5f}; }, 0.3f},
           // Beside the box, in its chunk, leaving the ground under it.
           Stroke{"beside the box", [](int i) { return Vec2{-2.2f + 0.01f * i, 1}; }, 0.4f},
           // Through the sensor's chunk, away from the sensor.
           Stroke{"beside the sensor", [](int i) { return Vec2{2.0f, 0.0f - 0.01f * i}; }, 0.3f},
       }) {
    for (int i = 0; i < 30; ++i) {
      terrain().Erase(s.at(i), s.radius);
      Steps(1);
    }
    EXPECT_THAT(boxLog, ::testing::IsEmpty()) << s.name;
    EXPECT_THAT(sensorLog, ::testing::IsEmpty()) << s.name;
    EXPECT_NEAR(box->transform()->position().y, restingY, 0.01f) << s.name;
  }
  // The stroke beside the box rebuilt the chunk it rests on (x -4..-2, y 0..2).
  int underBox = 0;
  for (const auto& c : ground->chunks())
    if (c.ix == -2 && c.iy == 0) underBox = c.rebuilds;
  EXPECT_GT(underBox, 1);
  EXPECT_GT(ground->rebuildCount(), 12 + 30);

  // Digging the support away: the box falls, with one Exit.
  for (int i = 0; i < 10; ++i) {
    terrain().Erase({-3, 1}, 1.0f);
    Steps(1);
  }
  Steps(10);
  EXPECT_EQ(Count(boxLog, "CollisionExit:Ground"), 1);
  EXPECT_LT(box->transform()->position().y, restingY - 0.2f);
}

TEST_F(TerrainTest, ManyCutsAndDigsKeepTrianglesAndShapesInStep) {
  // 300 digs and cuts at places drawn from a fixed seed (brushes down to a
  // hair, cuts grazing corners and edges): after each, every chunk's
  // triangles cover exactly its part of the shape, and the total area never grows.
  auto* ground = Sprite("Ground", Rect(-5, -5, 5, 5));
  ground->anchored = true;
  ground->minPieceArea = 0;
  std::uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  auto total = [&] {
    double a = 0;
    for (auto* s : terrain().sprites()) a += s->area();
    return a;
  };
  double before = total();
  for (int i = 0; i < 300; ++i) {
    Vec2 p{-6 + 12 * next(), -6 + 12 * next()};
    if (i % 3 == 2) {
      // Cuts along grid lines too: x or y a multiple of 0.5.
      Vec2 q{-6 + 12 * next(), -6 + 12 * next()};
      if (i % 2 == 0) p.x = q.x = std::round(p.x * 2) / 2;
      terrain().Slice(p, q, 0.002f + 0.2f * next());
    } else {
      terrain().Erase(p, 0.001f + 0.8f * next());
    }
    double now = total();
    ASSERT_LE(now, before + 1e-6) << "step " << i;
    before = now;
    for (auto* s : terrain().sprites())
      for (const auto& c : s->chunks()) {
        ASSERT_NEAR(c.mesh.Area(), c.shape.Area(), 1e-5) << "step " << i;
        for (const auto& piece : c.collider->pieces()) ASSERT_LE(piece.size(), 8u);
      }
  }
  Steps(5);
}

TEST_F(TerrainTest, DiggingEverythingAwayIsHarmless) {
  auto* ground = Sprite("Ground", Rect(-5, -5, 5, 5));
  EXPECT_EQ(terrain().Erase({0, 0}, 1e30f), 1);
  EXPECT_TRUE(ground->shape().empty());
  EXPECT_TRUE(ground->chunks().empty());
  EXPECT_EQ(terrain().Erase({0, 0}, 1), 0);
  EXPECT_TRUE(terrain().Slice({-6, 0}, {6, 0}, 0.1f).pieces.empty());
  EXPECT_EQ(terrain().Erase({NAN, 0}, 1), 0);
  EXPECT_EQ(terrain().Erase({0, 0}, -1), 0);
  Steps(2);
  EXPECT_TRUE(ground->GetComponents<TerrainCollider2D>().empty()) << "the empty chunks' colliders went";
}

}  // namespace
}  // namespace pt::test

namespace pt::test {
namespace {

bool Holds(const pt::Rect& outer, const pt::Rect& inner) {
  return inner.x >= outer.x - 1e-4f && inner.y >= outer.y - 1e-4f &&
         inner.x + inner.width <= outer.x + outer.width + 1e-4f && inner.y + inner.height <= outer.y + outer.height + 1e-4f;
}

TEST_F(TerrainTest, ChangeListenersHearWhereTheGroundChanged) {
  auto* ground = Sprite("Ground", Rect(-5, -5, 5, 5), {10, 0});
  std::vector<pt::Rect> heard;
  int id = terrain().AddChangeListener([&](const pt::Rect& r) { heard.push_back(r); });

  // A dig inside the chunk (0, 0): local 0..2 x 0..2, world 10..12 x 0..2.
  terrain().Erase({10.5f, 0.5f}, 0.3f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], (pt::Rect{10, 0, 2, 2}));
  heard.clear();
  terrain().Erase({40, 40}, 1);
  EXPECT_TRUE(heard.empty()) << "nothing changed";

  // A cut down the middle (into two falling pieces): the chunks along it,
  // and the pieces' own chunks where they are made.
  terrain().Slice({10, 6}, {10, -6}, 0.1f);
  ASSERT_FALSE(heard.empty());
  pt::Rect all = heard[0];
  for (const pt::Rect& r : heard) {
    float x0 = std::min(all.x, r.x), y0 = std::min(all.y, r.y);
    float x1 = std::max(all.x + all.width, r.x + r.width), y1 = std::max(all.y + all.height, r.y + r.height);
    all = {x0, y0, x1 - x0, y1 - y0};
  }
  EXPECT_TRUE(Holds(all, {9.95f, -5, 0.1f, 10})) << "the band";
  EXPECT_TRUE(Holds({5, -5, 10, 10}, all)) << "nothing outside the sprite";

  // A sprite disabled takes its chunks away.
  heard.clear();
  auto* other = Sprite("Other", Rect(0, 0, 1, 1), {-20, 0});
  heard.clear();
  other->gameObject()->SetActive(false);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(Holds(heard[0], {-20, 0, 1, 1}));

  terrain().RemoveChangeListener(id);
  heard.clear();
  other->gameObject()->SetActive(true);
  terrain().Erase({-19.5f, 0.5f}, 0.2f);
  EXPECT_TRUE(heard.empty());
  (void)ground;
}

}  // namespace
}  // namespace pt::test
