#pragma once
// A fresh headless App with physics and terrain, one fixed step (0.02 s) per
// frame, and builders for destructible sprites given by their outlines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/terrain/DestructibleSprite.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainCollider2D.h"

namespace pt::test {

class TerrainTest : public ::testing::Test {
 protected:
  TerrainTest() : app(Config()) {
    InstallContent(app);
    InstallPhysics(app);
    InstallTerrain(app);
  }
  static AppConfig Config() {
    AppConfig c;
    c.headlessFrameTime = 0.02;
    c.logToStderr = false;
    return c;
  }
  Terrain& terrain() { return app.GetService<Terrain>(); }
  void Steps(int n) { app.RunFrames(n); }

  static std::vector<Vec2> Rect(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  }

  // A destructible sprite of the given outline (local units) at `at`; the
  // picture covers the outline's bounding box unless told otherwise.
  DestructibleSprite* Sprite(std::string name, std::vector<Vec2> outline, Vec2 at = {},
                             DestructibleBody body = DestructibleBody::Static, float chunkSize = 2) {
    GameObject* go = app.CreateGameObject(std::move(name));
    go->transform()->SetPosition(at);
    go->SetActive(false);
    auto* s = go->AddComponent<DestructibleSprite>();
    s->bodyType = body;
    s->chunkSize = chunkSize;
    PolygonSet shape = PolygonSet::FromPolygon(outline);
    s->pictureRect = shape.Bounds();
    s->outline = std::move(outline);
    go->SetActive(true);
    return s;
  }

  App app;
};

}  // namespace pt::test
