#pragma once
// A fresh headless App with physics, terrain and navigation, one fixed step
// (0.02 s) per frame, walls as static boxes on layer 8 and a grid of cells
// of 0.5 units over the world rectangle (-5, -5)..(5, 5): 20 x 20 cells,
// cell (x, y) spanning (-5 + x/2, -5 + y/2) and the half unit beyond.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Content.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/PathAgent.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/terrain/Terrain.h"

namespace pt::test {

inline constexpr int kWallLayer = 8;

class NavTest : public ::testing::Test {
 protected:
  NavTest() : app(Config()) {
    InstallContent(app);
    InstallPhysics(app);
    InstallTerrain(app);
    InstallNav(app);
  }
  static AppConfig Config() {
    AppConfig c;
    c.headlessFrameTime = 0.02;
    c.logToStderr = false;
    return c;
  }

  // A static box from (x0, y0) to (x1, y1).
  GameObject* Wall(float x0, float y0, float x1, float y1, int layer = kWallLayer, std::string name = "Wall") {
    GameObject* go = app.CreateGameObject(std::move(name));
    go->SetLayer(layer);
    go->transform()->SetPosition({(x0 + x1) / 2, (y0 + y1) / 2, 0});
    go->AddComponent<BoxCollider2D>()->SetSize({x1 - x0, y1 - y0});
    return go;
  }

  GridGraph* Graph(float cellSize = 0.5f) {
    GameObject* go = app.CreateGameObject("Grid");
    auto* g = go->AddComponent<GridGraph>();
    g->origin = {-5, -5};
    g->cellSize = cellSize;
    g->width = static_cast<int>(10 / cellSize + 0.5f);
    g->height = g->width;
    g->obstacleMask = LayerMask(1u << kWallLayer);
    return g;
  }

  static float Length(const std::vector<Vec2>& pts) {
    float d = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) d += Vec2::Distance(pts[i - 1], pts[i]);
    return d;
  }

  App app;
};

}  // namespace pt::test
