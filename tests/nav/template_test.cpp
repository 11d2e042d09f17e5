// A level template with a grid and a monster's agent: the fields as level
// files write them, and the checks that name a bad value's file and path.
#include <gmock/gmock.h>

#include "Fixture.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"

namespace pt::test {
namespace {

// Takes one JSON document through the whole chain: compile, check the values, instantiate, then
// run frames until the monster has flown over the wall.
TEST_F(NavTest, ALevelTemplateWiresAGridAndAnAgent) {
  // Child positions are relative to the level at x = 10, so the monster starts at world (7, -3),
  // while destination is already a world point. The mask 256 is 1 << 8, the bit of the wall's
  // layer 8.
  json doc = json::parse(R"({ "name": "Level", "transform": { "position": [10, 0] }, "children": [
      { "name": "Grid", "components": [
          { "type": "GridGraph", "origin": [-5, -5], "width": 20, "height": 20, "cellSize": 0.5,
            "obstacleMask": 256, "collisionSize": 1.5, "snapDistance": 0.5, "searchBudget": 1000 } ] },
      { "name": "Wall", "layer": 8, "transform": { "position": [0, -1] }, "components": [
          { "type": "BoxCollider2D", "size": [0.5, 8] } ] },
      { "name": "Monster", "transform": { "position": [-3, -3] }, "components": [
          { "type": "PathAgent", "graph": "#Grid", "destination": [13, -3], "maxSpeed": 5, "repathRate": 0.25,
            "endReachedDistance": 0.1, "smoothPath": false, "isStopped": false } ] } ] })");
  std::vector<ContentError> errors;
  TemplateCompileContext ctx;
  ctx.resources = &app.GetService<Resources>();
  ctx.errors = &errors;
  Template t = CompileTemplate(doc, "Level.json", "Level", ctx);
  app.GetService<ContentCheckers>().CheckComponents(app, t.root, errors);
  // The streamed message is evaluated only when the assertion fails, so front() is not called on
  // an empty vector.
  ASSERT_TRUE(errors.empty()) << errors.front().ToString();
  GameObject* root = InstantiateTemplate(app, t);
  ASSERT_NE(root, nullptr);
  auto* grid = root->transform()->Find("Grid")->gameObject()->GetComponent<GridGraph>();
  auto* agent = root->transform()->Find("Monster")->gameObject()->GetComponent<PathAgent>();
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(agent, nullptr);
  // The "#Grid" reference has to resolve to the grid instantiated in this same tree.
  EXPECT_EQ(agent->graph.get(), grid);
  EXPECT_EQ(agent->ActiveGraph(), grid);
  EXPECT_EQ(grid->collisionSize, 1.5f);
  EXPECT_EQ(grid->searchBudget, 1000);
  EXPECT_FALSE(agent->smoothPath);
  app.RunFrames(1);
  // Origin -5 plus the level's x of 10 gives 5; 20 cells of 0.5 give the width and height of 10.
  EXPECT_EQ(grid->WorldRect(), (Rect{5, -5, 10, 10})) << "at the level's position";
  // The wall (x 9.75..10.25, y -5..3) blocks from the level's own layer
  // mask; the agent goes over it, and gets there.
  EXPECT_TRUE(grid->IsBlockedAt({10, 0}));
  EXPECT_FALSE(grid->IsBlockedAt({10, 4}));
  // The way over the wall's top at y = 3 is at least 13.7 units; at speed 5 and 0.02 s a frame the
  // agent covers 0.1 a frame, so it needs about 140 frames.
  EXPECT_TRUE(app.RunUntil([&] { return agent->reachedEndOfPath(); }, 300));
  EXPECT_LT(Vec2::Distance(agent->position(), {13, -3}), 0.1f);
}

TEST_F(NavTest, BadGridAndAgentValuesAreReportedWithTheirPath) {
  json doc = json::parse(R"({ "name": "Level", "children": [
      { "name": "Grid", "components": [
          { "type": "GridGraph", "width": 0, "height": 10, "cellSize": -0.5, "snapDistance": -1 } ] },
      { "name": "Monster", "components": [
          { "type": "PathAgent", "maxSpeed": -2, "repathRate": 0.5, "endReachedDistance": 0 } ] } ] })");
  std::vector<ContentError> errors;
  TemplateCompileContext ctx;
  ctx.resources = &app.GetService<Resources>();
  ctx.errors = &errors;
  Template t = CompileTemplate(doc, "Level.json", "Level", ctx);
  // Each bad number still has the right JSON type, so compiling accepts it. The empty list here
  // proves that the errors counted below come from CheckComponents.
  ASSERT_TRUE(errors.empty()) << "the types are right";
  app.GetService<ContentCheckers>().CheckComponents(app, t.root, errors);
  std::vector<std::string> messages;
  for (auto& e : errors) messages.push_back(e.file + " " + e.path + ": " + e.reason);
  // The four are width, cellSize, snapDistance and maxSpeed; an endReachedDistance of 0 is
  // accepted.
  EXPECT_EQ(errors.size(), 4u) << ::testing::PrintToString(messages);
  // AllOf inside Contains makes a single message carry the file, the field and the reason;
  // separate checks could be met by different messages.
  EXPECT_THAT(messages, ::testing::Contains(::testing::AllOf(::testing::HasSubstr("Level.json"),
                                                             ::testing::HasSubstr("width"),
                                                             ::testing::HasSubstr("above 0"))));
  EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr("cellSize")));
  EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr("snapDistance")));
  // Zero is a legal speed, hence "at least 0" here but "above 0" for width.
  EXPECT_THAT(messages, ::testing::Contains(::testing::AllOf(::testing::HasSubstr("maxSpeed"),
                                                             ::testing::HasSubstr("at least 0"))));
}

}  // namespace
}  // namespace pt::test
