#pragma once
// Navigation: the App's list of path-finding grids and agents. It passes the
// ground's changes (the Terrain service's change listeners) to the grids, and
// draws the grids and the agents' paths in the physics debug overlay
// (`--physics-debug`, F1): blocked cells in orange, paths in cyan.
#include <vector>

#include "engine/object/Math.h"
#include "engine/object/Service.h"

namespace pt {

class App;
class GridGraph;
class PathAgent;
class Renderer;
class Terrain;

class Navigation : public Service {
 public:
  // Listens to the Terrain service when it was added before this one.
  explicit Navigation(App& app);
  ~Navigation() override;
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  // The first enabled grid (the one agents without their own use), or null.
  GridGraph* graph() const { return graphs_.empty() ? nullptr : graphs_.front(); }
  const std::vector<GridGraph*>& graphs() const { return graphs_; }
  const std::vector<PathAgent*>& agents() const { return agents_; }
  void Add(GridGraph* g);
  void Remove(GridGraph* g);
  void Add(PathAgent* a);
  void Remove(PathAgent* a);

  // Every grid looks again at the rectangle before its next question.
  void MarkChanged(const Rect& worldRect);

  // Before the renderer, which draws the debug lines it was given.
  int order() const override;
  void OnRender(App& app) override;
  // The overlay's lines for the grids and paths (public for tests).
  void DrawDebug(Renderer& r) const;

 private:
  App& app_;
  Terrain* terrain_ = nullptr;
  int terrainListener_ = 0;
  std::vector<GridGraph*> graphs_;
  std::vector<PathAgent*> agents_;
};

// Adds the Navigation service and registers GridGraph and PathAgent (needs
// InstallContent and InstallPhysics first; InstallTerrain first for the
// grids to follow the ground).
void InstallNav(App& app);

}  // namespace pt
