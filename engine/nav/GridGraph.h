#pragma once
// GridGraph: the walkable space of a level for flying path-finders, as a
// grid of square cells over a world rectangle. A cell is blocked when a
// collider on `obstacleMask` overlaps the square of side `cellSize` x
// `collisionSize` around its centre (Physics2D::OverlapBoxAll; triggers
// never block). Gravity plays no part: an agent flies through free cells.
//
// The graph is a component on a scene object (a level template holds one,
// sized to the level), and registers itself with the Navigation service
// while enabled; agents use theirs or the service's first graph.
//
//   auto* graph = app.GetService<Navigation>().graph();
//   PathResult r = graph->FindPath(monsterPos, targetPos);
//   if (r.ok()) for (Vec2 p : r.points) ...
//
// When: the whole grid is scanned when the graph starts, or at the first
// question before that. Ground dug or cut away (engine/terrain) marks the
// rectangle it changed, through the Terrain service's change listeners; the
// marked cells are scanned again before the next question (not from inside
// the change, while the ground is still being rebuilt). Other changes
// (a box that moved, a door opened) call Rescan(worldRect) or MarkChanged.
#include <cstdint>
#include <vector>

#include "engine/nav/AStar.h"
#include "engine/object/Component.h"
#include "engine/object/Layers.h"
#include "engine/object/Math.h"

namespace pt {

struct PathResult {
  PathStatus status = PathStatus::NoPath;
  // World points from the start to the end (the start point, or the free
  // cell's centre it was moved to; the goal point itself when its cell is
  // free, else the centre of the free cell nearest to it); empty unless found.
  std::vector<Vec2> points;
  int expanded = 0;  // cells the search expanded
  bool ok() const { return status == PathStatus::Found; }
};

class GridGraph : public Component {
 public:
  // ---- set in the template (read when the grid is scanned) ----
  // Bottom-left corner of the grid, from the object's world position (world
  // units; the object's rotation and scale play no part).
  Vec2 origin{0, 0};
  int width = 0;   // cells
  int height = 0;  // cells
  float cellSize = 0.25f;
  LayerMask obstacleMask = LayerMask::Everything();
  // Side of the square tested for obstacles, in cells: 1 tests the cell
  // itself; more keeps paths farther from the walls (1.5: half a cell).
  float collisionSize = 1;
  // How far from a blocked or outside point a free cell is looked for, to
  // start or end a path there (world units).
  float snapDistance = 1;
  // Cells one search may expand before it gives up; 0: no limit.
  int searchBudget = 0;

  // ---- the grid ----
  // Builds the whole grid from the world now.
  void Scan();
  // Looks again at the cells whose squares overlap `worldRect`, now.
  void Rescan(const Rect& worldRect);
  // Notes a rectangle to look at again before the next question.
  void MarkChanged(const Rect& worldRect);
  bool scanned() const { return scanned_; }
  int scanCount() const { return scans_; }        // whole scans
  int rescannedCells() const { return rescanned_; }  // cells looked at again by Rescan, in all

  // The world rectangle the grid covers (as of the last scan).
  Rect WorldRect() const;
  GridCell CellOf(Vec2 world) const;
  Vec2 CellCenter(GridCell c) const;
  // Outside cells are blocked. Brings the grid up to date first.
  bool IsBlocked(GridCell c);
  bool IsBlockedAt(Vec2 world) { return IsBlocked(CellOf(world)); }
  // The grid as it stands, brought up to date first.
  const GridMap& map();

  // ---- questions ----
  // The shortest eight-way path between two world points; `smooth` pulls it
  // straight where the grid allows (see SmoothPath).
  PathResult FindPath(Vec2 from, Vec2 to, bool smooth = true);
  // True when the straight segment crosses only free cells.
  bool LineOfSight(Vec2 from, Vec2 to);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void EnsureCurrent();
  void ScanCells(int x0, int y0, int x1, int y1);
  // The cells whose tested squares reach into `r` (false: none).
  bool CellsTouching(const Rect& r, int& x0, int& y0, int& x1, int& y1) const;
  Vec2 ToCell(Vec2 world) const { return (world - corner_) / cellSize; }
  Vec2 ToWorld(Vec2 cell) const { return corner_ + cell * cellSize; }

  GridMap map_;
  AStarSearch search_;
  Vec2 corner_;  // world bottom-left, as of the last scan
  bool scanned_ = false;
  int scans_ = 0;
  int rescanned_ = 0;
  std::vector<Rect> changed_;
};

}  // namespace pt
