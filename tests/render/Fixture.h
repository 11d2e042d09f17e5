#pragma once
// A fresh headless App with content, input and the renderer, drawing into a
// small offscreen picture.
#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/render/Render.h"

namespace pt::test {

inline std::unique_ptr<App> MakeRenderApp(int width = 270, int height = 480, std::string contentDir = PT_CONTENT_DIR) {
  AppConfig cfg;
  cfg.headless = true;
  cfg.contentDir = std::move(contentDir);
  cfg.width = width;
  cfg.height = height;
  cfg.logToStderr = false;
  auto app = std::make_unique<App>(cfg);
  InstallContent(*app);
  app->AddService<Input>(width, height);
  InstallRender(*app);
  return app;
}

inline Camera* AddCamera(App& app, Vec2 position, float size, Color background = Color::FromRGBA8(0x8ED1FCFF)) {
  GameObject* go = app.CreateGameObject("Camera");
  go->SetTag("MainCamera");
  go->transform()->SetPosition({position.x, position.y, -10});
  auto* cam = go->AddComponent<Camera>();
  cam->orthographicSize = size;
  cam->backgroundColor = background;
  return cam;
}

// A square of `color`, 1 x 1 world units, drawn by a 1 x 1 white texture.
inline SpriteRenderer* AddSquare(App& app, Vec3 position, Color color, const std::string& layer = "Default",
                                 int order = 0) {
  GameObject* go = app.CreateGameObject("Square");
  go->transform()->SetPosition(position);
  auto* s = go->AddComponent<SpriteRenderer>();
  auto tex = std::make_shared<Texture2D>(1, 1);
  tex->SetPixel(0, 0, Color::White());
  tex->Apply();
  s->texture = tex;
  s->pixelsPerUnit = 1;
  s->color = color;
  s->sortingLayerName = layer;
  s->sortingOrder = order;
  return s;
}

// The colour of screen pixel (x, y), origin bottom left, after the last frame.
inline Color ScreenPixel(App& app, int x, int y) {
  auto t = app.GetService<Renderer>().ReadScreen();
  return t ? t->GetPixel(x, y) : Color::Clear();
}

inline bool Near(Color a, Color b, float tol = 0.02f) {
  return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
         std::fabs(a.a - b.a) <= tol;
}

}  // namespace pt::test
