#pragma once
// A fresh headless App with content, input, the renderer, physics and the
// camera module; a main camera, a follow camera on its own object aiming at
// it, and a plain target that the tests move by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/CameraSystem.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/Install.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"

namespace pt::test {

inline AppConfig CameraConfig(int width = 540, int height = 960, std::string contentDir = PT_CONTENT_DIR) {
  AppConfig c;
  c.headless = true;
  c.width = width;
  c.height = height;
  c.contentDir = std::move(contentDir);
  c.logToStderr = false;
  return c;
}

inline void InstallCameraApp(App& app) {
  InstallContent(app);
  app.AddService<Input>(app.config().width, app.config().height);
  InstallRender(app);
  InstallPhysics(app);
  InstallCamera(app);
}

struct CameraRig {
  explicit CameraRig(AppConfig config = CameraConfig()) : app(config) {
    InstallCameraApp(app);
    GameObject* cam = app.CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    GameObject* t = app.CreateGameObject("Target");
    target = t->transform();
    GameObject* v = app.CreateGameObject("Follow");
    follow = v->AddComponent<FollowCamera>();
    follow->SetTarget(target);
    follow->damping = {0, 0};
  }
  Vec2 cameraAt() const { return camera->transform()->position().xy(); }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) app.Frame(dt);
  }

  App app;
  Camera* camera = nullptr;
  Transform* target = nullptr;
  FollowCamera* follow = nullptr;
};

}  // namespace pt::test
