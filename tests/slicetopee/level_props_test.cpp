// The SliceToPee props and hazards in the play scene: bombs carried and
// exploding, lasers stopped by their mask and killing characters, breakable
// and damaging boxes, waiters, the back-and-forth monster and the screen border.
#include "tests/slicetopee/level_fixture.h"

#include "engine/render/LineRenderer.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/PathAgent.h"
#include "engine/render/ParticleSystem.h"
#include "toilet/modes/slicetopee/Monster.h"
#include "toilet/modes/slicetopee/MonsterAStar.h"

namespace pt::toilet::test {
namespace {

using namespace SliceToPee;

// Opens the play scene on an empty list of objects: there is no level until a test calls Build,
// and Start hands that level to the manager, so Build comes first, even with no walkers.
struct SliceProps : SliceLevelTest {
  void SetUp() override {
    Open();
    Play();
  }
  // The size is the full width and height around the centre, so a box at x = 3 and 1 wide has its
  // left face at 2.5. The collider is solid; a test that wants a trigger sets that afterwards.
  // Before Build the box has no parent, afterwards it goes when the level is destroyed.
  GameObject* Box(std::string name, Vec2 at, Vec2 size, std::string layer) {
    GameObject* go = app->CreateGameObject(std::move(name), level ? level->transform() : nullptr);
    go->SetLayer(app->layers().NameToLayer(layer));
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    return go;
  }
};

// The bomb starts 4 units from the near piece, out of its 1.5 radius, so the piece can break only
// if the bomb really travelled with its carrier and went off at the new place.
TEST_F(SliceProps, BombRidesOnItsCarrierAndBreaksOnlyGroundInItsRadius) {
  auto w = Build({{0, 0}, {3, 0}});
  w[0]->directionInput = 0;  // carries the bomb standing where it is put
  GameObject* anchor = app->CreateGameObject("Anchor", w[0]->transform());
  anchor->transform()->SetLocalPosition({0, 0.6f, 0});
  // The test's own anchor replaces the prop's, which makes the held position known: 0.6 above the
  // carrier.
  w[0]->anchorBomb = Ref<Transform>(anchor->transform());
  Start();
  GameObject* bombObj = app->CreateGameObject("Bomb", level->transform());
  bombObj->transform()->SetPosition({0.5f, 0});
  bombObj->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  bombObj->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
  auto* bomb = bombObj->AddComponent<Bomb>();
  // The bomb is destroyed during the test. A Ref then reads null, where the plain pointer would be
  // left dangling; the ground pieces below are watched the same way.
  Ref<GameObject> bombRef(bombObj);
  bomb->duration = 2;
  bomb->radius = 1.5f;
  Manager().obstacleLayer = app->layers().GetMask({"Ground"});
  // Ground pieces near where the carrier will be, one far, one near but unbreakable.
  GameObject* nearPiece = Box("Near", {5, 0}, {1, 1}, "Ground");
  nearPiece->AddComponent<GroundBreak>();
  GameObject* farPiece = Box("Far", {9, 0}, {1, 1}, "Ground");
  farPiece->AddComponent<GroundBreak>();
  // The blast comes at (4.5, 0.6). The near piece is 0.1 away, this wall's top is 1.1 away and the
  // far piece's left face about 4 away. The wall is thus in reach and in the mask, and stands only
  // for want of a GroundBreak.
  GameObject* wall = Box("Wall", {4.5f, -1}, {1, 1}, "Ground");
  Ref<GameObject> nearRef(nearPiece), farRef(farPiece), wallRef(wall);
  app->RunFrames(1);

  bomb->Activation(w[0]);
  bomb->Activation(w[1]);  // already active
  EXPECT_TRUE(bomb->activation);
  EXPECT_TRUE(w[0]->isCarrying);
  EXPECT_FALSE(w[1]->isCarrying);
  EXPECT_EQ(bombObj->transform()->parent(), anchor->transform());
  EXPECT_FALSE(bombObj->GetComponent<Collider2D>()->enabled());
  EXPECT_TRUE(bombObj->GetComponent<Rigidbody2D>()->isKinematic());
  // The carrier walks on; the bomb goes with it.
  w[0]->transform()->SetPosition({4.5f, 0});
  Seconds(1.0f);
  Vec3 held = bombObj->transform()->position();
  EXPECT_NEAR(held.x, 4.5f, 1e-3f);
  EXPECT_NEAR(held.y, 0.6f, 1e-3f);
  // A second character cannot take a carrier's bomb, and a carrier takes no second one.
  GameObject* other = app->CreateGameObject("Bomb2", level->transform());
  auto* second = other->AddComponent<Bomb>();
  second->Activation(w[0]);
  EXPECT_FALSE(second->activation);
  // With the second above this makes 2.1 s, just past the bomb's duration of 2.
  Seconds(1.1f);
  EXPECT_EQ(bombRef.get(), nullptr);
  EXPECT_FALSE(w[0]->isCarrying);  // ExitBomb
  EXPECT_EQ(nearRef.get(), nullptr);
  EXPECT_NE(farRef.get(), nullptr);
  EXPECT_NE(wallRef.get(), nullptr);
  EXPECT_TRUE(w[0]->inPlay());  // the blast never harms characters
}

// Here nobody calls Activation: the pick-up has to come from the contact between the walking boy
// and the bomb's collider.
TEST_F(SliceProps, ACharacterWalkingIntoABombPicksItUp) {
  auto w = Build({{-2, 0.7f}});
  Start();
  Box("Floor", {0, -0.5f}, {40, 1}, "Ground");
  w[0]->GetComponent<Rigidbody2D>()->SetGravityScale(1);
  // Takes the place of the first dig, before which the characters' x position is frozen and the
  // boy would never reach the bomb.
  Controller().SetCharactersFree(true);
  GameObject* bombObj = app->CreateGameObject("Bomb", level->transform());
  bombObj->transform()->SetPosition({0, 0.3f});
  bombObj->AddComponent<Rigidbody2D>();
  bombObj->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
  auto* bomb = bombObj->AddComponent<Bomb>();
  // Far longer than the 2 s run, so the bomb is still there to be checked.
  bomb->duration = 10;
  Seconds(2);
  EXPECT_TRUE(bomb->activation);
  EXPECT_TRUE(w[0]->isCarrying);
  EXPECT_EQ(bombObj->transform()->parent(), w[0]->anchorBomb.get());
}

TEST_F(SliceProps, LaserStopsAtTheNearestBlockerOfItsMaskAndKillsACharacter) {
  // The boy stands behind the laser, out of the first beams, which run along +x.
  auto w = Build({{-8, 0}});
  Start();
  GameObject* laserObj = app->CreateGameObject("Laser", level->transform());
  laserObj->transform()->SetPosition({0, 0});
  GameObject* start = app->CreateGameObject("Start", laserObj->transform());
  start->transform()->SetLocalPosition({0, 0, 0});
  GameObject* hit = app->CreateGameObject("Hit", laserObj->transform());
  hit->AddComponent<ParticleSystem>();
  auto* line = laserObj->AddComponent<LineRenderer>();
  auto* laser = laserObj->AddComponent<Laser>();
  laser->pointStart = Ref<Transform>(start->transform());
  laser->lineRenderer = Ref<LineRenderer>(line);
  laser->hitVfx = Ref<ParticleSystem>(hit->GetComponent<ParticleSystem>());
  laser->layerMaskBlockLaser = app->layers().GetMask({"Ground", "Character"});
  app->RunFrames(2);
  // Nothing in the mask along +x: a 15-unit beam.
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_NEAR(line->GetPosition(1).x, 15, 1e-3f);
  EXPECT_NEAR(line->GetPosition(1).y, 0, 1e-3f);
  // Two blockers ahead (the far one made first) and one off the mask nearer still.
  Box("Far", {6, 0}, {1, 1}, "Ground");
  Box("Near", {3, 0}, {1, 1}, "Ground");
  Box("OffMask", {1.5f, 0}, {0.4f, 0.4f}, "Default");
  app->RunFrames(2);
  // The near box spans 2.5 to 3.5, so the beam ends at 2.5. Taking the first blocker made would
  // give 5.5, and ignoring the mask 1.3.
  EXPECT_NEAR(line->GetPosition(1).x, 2.5f, 1e-3f);
  EXPECT_NEAR(hit->transform()->position().x, 2.5f, 1e-3f);
  // Turned round (its own rotation), it finds the character.
  Ref<GameObject> boy(w[0]->gameObject());
  // Measured before the laser turns, because the beam destroys the boy within the frame that
  // follows and his collider goes with him.
  Rect box = w[0]->GetComponent<Collider2D>()->bounds();
  float boyRight = box.x + box.width;
  laserObj->transform()->SetLocalRotationZ(180);
  app->RunFrames(1);
  EXPECT_NEAR(line->GetPosition(1).x, boyRight, 0.02f);  // the bounds take in the shape's skin
  EXPECT_EQ(boy.get(), nullptr);
}

TEST_F(SliceProps, BoxesBreakOnceAndDamagingBoxesSpinOnAndOn) {
  Build({});
  Start();
  GameObject* boxObj = Box("Box", {0, 0}, {1, 1}, "Ground");
  auto* box = boxObj->AddComponent<BoxBreak>();
  Ref<GameObject> boxRef(boxObj);
  box->Break();
  // The second call comes in the same frame, while the box still exists: its removal shows only
  // after a frame has run, which is also why isBroke can still be read below.
  box->Break();
  EXPECT_TRUE(box->isBroke);
  app->RunFrames(1);
  EXPECT_EQ(boxRef.get(), nullptr);

  GameObject* spinner = Box("Spinner", {2, 0}, {1, 1}, "Ground");
  GameObject* graphic = app->CreateGameObject("Graphic", spinner->transform());
  spinner->AddComponent<BoxDamage>();
  Seconds(2.5f);
  // 359 degrees a second, each loop going on from the last (no jump back to 0).
  EXPECT_NEAR(graphic->transform()->localRotationZ(), 2.5f * 359, 2.0f);
  // Only the Graphic child turns; the object with the collider keeps its rotation.
  EXPECT_EQ(spinner->transform()->localRotationZ(), 0);
}

TEST_F(SliceProps, WaiterDiesAfterItsDelayAndRunsTheCallbackOnce) {
  Build({});
  Start();
  struct Case {
    float delay;
    int framesBefore;  // frames after Die at which the callback has not run yet (-1: runs at once)
  };
  // A delay of 0.1 s is 6 frames, so after 3 the callback must still be waiting. With a delay of 0
  // it has to run before Die returns.
  for (Case c : {Case{0.1f, 3}, Case{0, -1}}) {
    SCOPED_TRACE(c.delay);
    GameObject* go = Box("Waiter", {0, 0}, {0.5f, 1}, "Ground");
    auto* waiter = go->AddComponent<Waiter>();
    Ref<GameObject> goRef(go);
    int ran = 0;
    waiter->Die(c.delay, [&ran] { ++ran; });
    // Adding 10 instead of 1 tells the outcomes apart: 1 is right, 10 means the second callback
    // replaced the first, 11 means both ran.
    waiter->Die(c.delay, [&ran] { ran += 10; });  // a second punch changes nothing
    if (c.framesBefore >= 0) {
      EXPECT_FALSE(go->GetComponent<Collider2D>()->enabled());
      app->RunFrames(c.framesBefore);
      EXPECT_EQ(ran, 0);
    } else {
      EXPECT_EQ(ran, 1);
    }
    Seconds(0.2f);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(goRef.get(), nullptr);
  }
}

// One leg from 0 to 4 takes 1 s, so at 0.5, 1.5 and 2.5 s the monster is at x = 2 each time.
// Position alone cannot tell the way out from the way back; the sign of the x scale does.
TEST_F(SliceProps, YoYoMonsterTurnsRoundAtEachEnd) {
  Build({});
  Start();
  GameObject* go = app->CreateGameObject("Monster", level->transform());
  go->transform()->SetPosition({0, 0});
  auto* m = go->AddComponent<MonsterMoveYoYo>();
  m->targetPos = {4, 0, 0};
  m->duration = 1;
  Seconds(0.5f);
  EXPECT_NEAR(go->transform()->position().x, 2, 0.1f);
  EXPECT_EQ(go->transform()->localScale().x, 1);
  Seconds(1.0f);  // back half way, turned round
  EXPECT_NEAR(go->transform()->position().x, 2, 0.1f);
  EXPECT_EQ(go->transform()->localScale().x, -1);
  Seconds(1.0f);
  EXPECT_EQ(go->transform()->localScale().x, 1);
}

TEST_F(SliceProps, GroundHitSoundsOnlyForPiecesOfSlicedGround) {
  Build({});
  Start();
  int hits = 0;
  app->trace().SetSink([&hits](const nlohmann::json& l) {
    // The quotes around start make the search match a whole JSON string, not a part of a longer
    // word.
    if (l.value("kind", "") == "sound" && l.dump().find("GroundHit") != std::string::npos &&
        l.dump().find("\"start\"") != std::string::npos)
      ++hits;
  });
  struct Case {
    const char* parentTag;
    int hits;
  };
  float x = -6;
  for (Case c : {Case{"Spliter", 1}, Case{"Untagged", 0}}) {
    SCOPED_TRACE(c.parentTag);
    hits = 0;
    GameObject* floor = Box("Floor", {x, -0.5f}, {2, 1}, "Ground");
    floor->AddComponent<GroundDetecter>();
    GameObject* sliced = app->CreateGameObject("Sliced", level->transform());
    sliced->SetTag(c.parentTag);
    GameObject* piece = Box("Piece", {x, 1}, {0.5f, 0.5f}, "Ground");
    // The tag sits on the parent, not on the piece, so the piece has to hang under it before it
    // lands.
    piece->transform()->SetParent(sliced->transform());
    piece->AddComponent<Rigidbody2D>();
    Seconds(1);
    EXPECT_EQ(hits, c.hits);
    // The next floor spans -3 to -1, clear of the first at -7 to -5, so what is left of one case
    // cannot touch the other.
    x += 4;
  }
}

TEST_F(SliceProps, ScreenBorderEnclosesTheView) {
  Build({});
  Start();
  GameObject* go = app->CreateGameObject("Border", level->transform());
  Ref<Transform> walls[4];
  const char* names[] = {"Left", "Right", "Top", "Bottom"};
  for (int i = 0; i < 4; ++i) walls[i] = Ref<Transform>(app->CreateGameObject(names[i], go->transform())->transform());
  auto* border = go->AddComponent<CameraCollider>();
  border->boxLeft = walls[0];
  border->boxRight = walls[1];
  border->boxTop = walls[2];
  border->boxBottom = walls[3];
  // The arguments are half the view's width and height. The walls are 1 thick and centred half a
  // unit outside, so 3 puts the side walls at 3.5 with their inner faces exactly on the view's
  // edge, and 5 makes them 10 high.
  border->Place(3, 5);
  struct Want {
    Vec3 pos, scale;
  };
  const Want want[] = {{{-3.5f, 0, 0}, {1, 10, 0}}, {{3.5f, 0, 0}, {1, 10, 0}}, {{0, 5.5f, 0}, {6, 1, 0}}, {{0, -5.5f, 0}, {6, 1, 0}}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_NEAR(walls[i]->position().x, want[i].pos.x, 1e-4f);
    EXPECT_NEAR(walls[i]->position().y, want[i].pos.y, 1e-4f);
    EXPECT_NEAR(walls[i]->localScale().x, want[i].scale.x, 1e-4f);
    EXPECT_NEAR(walls[i]->localScale().y, want[i].scale.y, 1e-4f);
  }
}

}  // namespace
}  // namespace pt::toilet::test

namespace pt::toilet::test {
namespace {

// Place hangs the grid and the chaser under the level, so it comes after Build; agent, monster and
// X() are usable only once it has run.
struct SliceChaser : SliceProps {
  MonsterAStar* monster = nullptr;
  PathAgent* agent = nullptr;
  // An open 10 x 10 grid around the origin and a chaser at (-3, 0) whose
  // detection point is 1 unit to its right.
  void Place() {
    GameObject* grid = app->CreateGameObject("Grid", level->transform());
    auto* g = grid->AddComponent<GridGraph>();
    // The origin is the lower left corner: 40 cells of 0.25 make 10 units, from -5 to 5 on both
    // axes. The empty obstacle mask below leaves every cell walkable.
    g->origin = {-5, -5};
    g->width = g->height = 40;
    g->cellSize = 0.25f;
    g->obstacleMask = LayerMask();
    GameObject* m = app->CreateGameObject("Chaser", level->transform());
    m->transform()->SetPosition({-3, 0});
    agent = m->AddComponent<PathAgent>();
    agent->maxSpeed = 2;
    agent->repathRate = 0.1f;
    monster = m->AddComponent<MonsterAStar>();
    monster->diff = {1, 0, 0};
    monster->radius = 1;
  }
  float X() { return monster->transform()->position().x; }
};

TEST_F(SliceChaser, WaitsForACharacterNearItsPointThenChasesItTurnedTowardsIt) {
  // At x = 3 the boy is 5 units from the detection point, well outside the radius of 1, and he
  // stays there because his x position is frozen until the first dig.
  auto w = Build({{3, 0}});
  Start();
  Place();
  Seconds(0.5f);
  EXPECT_FALSE(monster->activation);
  EXPECT_NEAR(X(), -3, 1e-3f);
  w[0]->transform()->SetPosition({-1.5f, 0});  // 0.5 from the detection point (-2, 0)
  app->RunFrames(2);
  EXPECT_TRUE(monster->activation);
  EXPECT_EQ(monster->target.get(), w[0]->transform());
  EXPECT_TRUE(monster->facingRight());
  // This monster faces right by a half turn about y, unlike the back-and-forth one, which flips
  // its x scale.
  EXPECT_EQ(monster->transform()->localEulerAngles().y, 180);
  Seconds(0.4f);
  // At speed 2 it could cover 0.8 units in this time. Asking for 0.1 leaves room for the path to
  // be found and the agent to get going.
  EXPECT_GT(X(), -2.9f);
  // The character is gone: the chase stops where it is, nothing breaks.
  app->Destroy(w[0]->gameObject());
  app->RunFrames(2);
  EXPECT_EQ(monster->target.get(), nullptr);
  Seconds(0.5f);
  EXPECT_TRUE(monster->activation);  // it never looks again
}

TEST_F(SliceChaser, EndOfTheLevelStopsItAndDropsTheTarget) {
  auto w = Build({{-2, 0}});
  Start();
  Place();
  app->RunFrames(2);
  ASSERT_EQ(monster->target.get(), w[0]->transform());
  // Sent with true, a win, so the stop is not tied to losing. The checks follow with no frame
  // between: the monster must react within the event itself.
  bus().EmitWithData(events::EndGame, true);
  EXPECT_TRUE(agent->isStopped);
  EXPECT_EQ(monster->target.get(), nullptr);
  float x = X();
  // Still chasing at speed 2, it would cover up to 1 unit in this time.
  Seconds(0.5f);
  EXPECT_NEAR(X(), x, 1e-3f);
}

}  // namespace
}  // namespace pt::toilet::test

namespace pt::toilet::test {
namespace {

// Monsters are put together by hand here. Floor has its top at y = 0, which is where Make puts the
// feet: the capsule is 1 high around y = 0.5, and the ground check hangs 0.5 below its centre.
struct SliceMonster : SliceProps {
  // A monster standing on a long floor at x, its feet on y = 0.
  Monster* Make(float x, float direction = 1) {
    GameObject* m = app->CreateGameObject("Monster", level->transform());
    m->transform()->SetPosition({x, 0.5f});
    auto* rb = m->AddComponent<Rigidbody2D>();
    // Keeps the capsule upright, so the ground check stays under it.
    rb->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    m->AddComponent<CapsuleCollider2D>()->SetSize({0.5f, 1});
    GameObject* feet = app->CreateGameObject("GroundCheck", m->transform());
    feet->transform()->SetLocalPosition({0, -0.5f, 0});
    auto* monster = m->AddComponent<Monster>();
    monster->groundCheck = Ref<Transform>(feet->transform());
    monster->movementSpeed = 2;
    monster->directionInput = direction;
    return monster;
  }
  void Floor() { Box("Floor", {0, -0.5f}, {40, 1}, "Ground"); }
};

TEST_F(SliceMonster, WalksAtItsSpeedAndStopsForGoodInWater) {
  Build({});
  Start();
  Floor();
  Monster* walker = Make(-6);
  Monster* standing = Make(6, 0);
  Seconds(1);
  float x = walker->transform()->position().x;
  EXPECT_TRUE(walker->isGrounded);
  EXPECT_NEAR(x, -4, 0.25f);  // about 2 units in a second (it starts from rest)
  EXPECT_NEAR(standing->transform()->position().x, 6, 1e-3f);
  // Water ahead: once in it the monster never walks again.
  GameObject* pool = Box("Water", {-3, 0.5f}, {1, 1}, "Default");
  pool->GetComponent<Collider2D>()->SetIsTrigger(true);
  pool->AddComponent<SliceToPee::Water>();
  Seconds(1);
  EXPECT_FALSE(walker->isAllowRun);
  // With the pool gone, a flag that only meant being in water would come back on.
  app->Destroy(pool);
  Seconds(1);
  EXPECT_FALSE(walker->isAllowRun);
}

TEST_F(SliceMonster, BreaksABoxInItsWayAndDiesOnADamagingBox) {
  Build({});
  Start();
  Floor();
  Monster* m = Make(-2);
  Ref<GameObject> monster(m->gameObject());
  GameObject* crate = Box("Crate", {-1, 0.3f}, {0.6f, 0.6f}, "Default");
  crate->AddComponent<BoxBreak>();
  Ref<GameObject> crateRef(crate);
  Seconds(1);
  EXPECT_EQ(crateRef.get(), nullptr);
  // The monster has to outlive the crate, or its death below would prove nothing about the
  // damaging box, which is made only after this check.
  ASSERT_NE(monster.get(), nullptr);
  Box("Spikes", {1.5f, 0.3f}, {0.6f, 0.6f}, "Default")->AddComponent<BoxDamage>();
  Seconds(2);
  EXPECT_EQ(monster.get(), nullptr);
}

}  // namespace
}  // namespace pt::toilet::test
