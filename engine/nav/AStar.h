#pragma once
// Grid search without the world: a map of free and blocked cells, A* over it
// with eight moves, and the straight-line test that smooths its paths. The
// GridGraph component fills the map from the physics world; this file knows
// nothing of objects, so the search is tested and measured on its own.
//
// Moves: the four sides cost 1, the four diagonals sqrt(2), and a diagonal
// is taken only when both cells beside it are free too, so a path never
// squeezes between two blocked cells that touch at a corner, nor clips the
// corner of one. The heuristic is the octile distance, exact on an empty map,
// so paths are shortest.
#include <cstdint>
#include <vector>

#include "engine/object/Math.h"

namespace pt {

struct GridCell {
  int x = 0, y = 0;
  constexpr bool operator==(const GridCell&) const = default;
};

// Free and blocked cells, row by row from the bottom left; outside is blocked.
class GridMap {
 public:
  // Longest side in cells (the search keeps cell coordinates in 16 bits).
  static constexpr int kMaxSide = 32767;
  GridMap() = default;
  GridMap(int width, int height) { Resize(width, height); }
  void Resize(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  int size() const { return width_ * height_; }
  bool InBounds(GridCell c) const { return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_; }
  int Index(GridCell c) const { return c.y * width_ + c.x; }
  GridCell CellAt(int index) const { return {index % width_, index / width_}; }

  bool Blocked(GridCell c) const { return !InBounds(c) || blocked_[static_cast<std::size_t>(Index(c))] != 0; }
  bool Free(GridCell c) const { return !Blocked(c); }
  void SetBlocked(GridCell c, bool blocked) {
    if (InBounds(c)) blocked_[static_cast<std::size_t>(Index(c))] = blocked ? 1 : 0;
  }
  int BlockedCount() const;
  // One byte a cell, row by row: 1 blocked.
  const std::uint8_t* data() const { return blocked_.data(); }

  // The free cell nearest to `point` (cell units: cell (x, y) spans x..x+1)
  // within `maxRings` rings of cells around the cell holding it (taken into
  // the map first when outside); false when there is none.
  bool NearestFree(Vec2 point, int maxRings, GridCell& out) const;

  // True when the segment between two points (cell units) crosses only free
  // cells. Where it passes exactly through a corner, both cells beside the
  // corner must be free, as for a diagonal move.
  bool LineOfSight(Vec2 a, Vec2 b) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> blocked_;
};

// Octile distance between two cells, in cells.
float OctileDistance(GridCell a, GridCell b);

enum class PathStatus {
  Found,         // a path from the start to the goal
  NoPath,        // the goal cannot be reached from the start
  OutOfBudget,   // the search expanded its budget of cells before reaching the goal
  NoStartCell,   // no free cell near the start
  NoGoalCell,    // no free cell near the goal
  EmptyGraph,    // the graph has no cells
};
const char* ToString(PathStatus s);

// One A* search at a time; its working arrays are kept between searches and
// reused without clearing (each search has its own generation number).
class AStarSearch {
 public:
  struct Result {
    PathStatus status = PathStatus::NoPath;
    int expanded = 0;  // cells taken from the open list
    float cost = 0;    // length of the path in cells
  };
  // The cells from `start` to `goal`, both included, into `path` (cleared
  // first, left empty unless found). `maxExpanded` <= 0: no budget.
  Result Find(const GridMap& map, GridCell start, GridCell goal, int maxExpanded, std::vector<GridCell>& path);

 private:
  // An entry of the open list: f and then h in one integer, so entries
  // compare in one step (the bits of floats at or above 0 order as the
  // floats do).
  struct Open {
    std::uint64_t key;
    int index;
    std::int16_t x, y;  // the cell, kept to spare divisions
  };
  // Per cell, side by side for the cache: the cost so far, where it was
  // reached from, and the generation of the search that reached and closed it.
  struct Node {
    float g;
    int parent;
    std::uint32_t seen, closed;
  };
  std::vector<Node> nodes_;
  std::uint32_t generation_ = 0;
  std::vector<Open> open_;
};

// String pulling: from each kept point, the farthest later point still in
// sight (LineOfSight) is the next kept point. The first and last points stay.
std::vector<Vec2> SmoothPath(const GridMap& map, const std::vector<Vec2>& cellPoints);

}  // namespace pt
