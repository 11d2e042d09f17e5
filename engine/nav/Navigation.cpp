/*
 * Links grids and agents to the rest of the App through two lists of plain pointers. Components
 * enter a list in OnEnable and leave it in OnDisable, which the App runs before it frees them. A
 * ground change is only handed on to the listed grids, which store the rectangle until they are
 * next asked something. Drawing the overlay is such a question, so it can set off a rescan.
 */
#include "engine/nav/Navigation.h"

#include <algorithm>

#include "engine/nav/GridGraph.h"
#include "engine/nav/PathAgent.h"
#include "engine/object/App.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/terrain/Terrain.h"

namespace pt {

// Terrain is looked up just this once. The listener holds a bare this, so the destructor has to
// take it off again.
Navigation::Navigation(App& app) : app_(app) {
  terrain_ = app.TryService<Terrain>();
  if (terrain_) terrainListener_ = terrain_->AddChangeListener([this](const Rect& r) { MarkChanged(r); });
}

Navigation::~Navigation() {
  // Services go in the reverse order of their adding: the Terrain service,
  // added first, is still there.
  if (terrain_) terrain_->RemoveChangeListener(terrainListener_);
}

void Navigation::Add(GridGraph* g) {
  // Adding twice changes nothing. Order matters, as graph() returns the front: a grid that is
  // disabled and enabled again goes to the back.
  if (std::find(graphs_.begin(), graphs_.end(), g) == graphs_.end()) graphs_.push_back(g);
}
void Navigation::Remove(GridGraph* g) { std::erase(graphs_, g); }
void Navigation::Add(PathAgent* a) {
  if (std::find(agents_.begin(), agents_.end(), a) == agents_.end()) agents_.push_back(a);
}
void Navigation::Remove(PathAgent* a) { std::erase(agents_, a); }

void Navigation::MarkChanged(const Rect& worldRect) {
  for (GridGraph* g : graphs_) g->MarkChanged(worldRect);
}

// The App runs services in ascending order, so one less puts OnRender here ahead of the renderer's
// in the same frame.
int Navigation::order() const { return Renderer::kOrder - 1; }

void Navigation::OnRender(App& app) {
  auto* physics = app.TryService<Physics2D>();
  auto* renderer = app.TryService<Renderer>();
  if (!physics || !renderer || !physics->debugDraw) return;
  DrawDebug(*renderer);
}

void Navigation::DrawDebug(Renderer& r) const {
  const Color border = Color::FromRGBA8(0xFFA040FF), blocked = Color::FromRGBA8(0xFF8C1AFF);
  const Color path = Color::FromRGBA8(0x30E0FFFF);
  auto box = [&r](Vec2 a, Vec2 b, Color c, float w) {
    r.DebugLine({a.x, a.y}, {b.x, a.y}, c, w);
    r.DebugLine({b.x, a.y}, {b.x, b.y}, c, w);
    r.DebugLine({b.x, b.y}, {a.x, b.y}, c, w);
    r.DebugLine({a.x, b.y}, {a.x, a.y}, c, w);
  };
  for (GridGraph* g : graphs_) {
    // map() would scan the whole grid, so one that has not started yet is left alone.
    if (!g->scanned()) continue;
    const GridMap& m = g->map();
    Rect wr = g->WorldRect();
    box({wr.x, wr.y}, {wr.x + wr.width, wr.y + wr.height}, border, 1);
    // Blocked cells as one box per run along a row, so a big grid stays a
    // few hundred lines.
    for (int y = 0; y < m.height(); ++y)
      for (int x = 0; x < m.width();) {
        if (m.Free({x, y})) {
          ++x;
          continue;
        }
        // Free and Blocked must be opposites inside the grid, or x would not move on. With cells 2
        // to 4 blocked, x0 is 2 and x stops at 5; at cellSize 0.25 the box runs from 0.5 to 1.25
        // past the grid's left edge.
        int x0 = x;
        while (x < m.width() && m.Blocked({x, y})) ++x;
        Vec2 a{wr.x + static_cast<float>(x0) * g->cellSize, wr.y + static_cast<float>(y) * g->cellSize};
        Vec2 b{wr.x + static_cast<float>(x) * g->cellSize, a.y + g->cellSize};
        box(a, b, blocked, 1);
      }
  }
  for (PathAgent* a : agents_) {
    const auto& pts = a->path();
    // Written as i + 1 because size() - 1 would wrap around on an empty path.
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) r.DebugLine(pts[i], pts[i + 1], path, 2);
    for (Vec2 p : pts) r.DebugCircle(p, 0.05f, path, true);
    if (a->hasPath()) r.DebugLine(a->position(), a->steeringTarget(), path, 1);
  }
}

}  // namespace pt
