/*
 * Prepares the shared ground for interface tests and offers helpers that build a canvas, hang
 * rectangles under it and simulate a click. The constructor gives App and Input the same screen
 * size and installs the content service before the interface. Layout and input take effect as
 * frames run, so tests build their tree, call app.Frame() and then read rectangles.
 */
#pragma once
// A fresh headless App with input and the interface system (and, for the
// drawing tests, a renderer), with helpers to build interface trees in code.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace pt::test {

class UITest : public ::testing::Test {
 protected:
  // The default screen is half the 1080 x 1920 reference in both directions, so one pixel equals
  // two canvas units. Derived fixtures can pass another size.
  explicit UITest(int width = 540, int height = 960) : app(Config(width, height)) {
    InstallContent(app);
    app.AddService<Input>(width, height);
    InstallUI(app);
  }
  static AppConfig Config(int w, int h) {
    AppConfig c;
    c.width = w;
    c.height = h;
    c.headlessFrameTime = 0.1;
    // Logging goes by the variable's presence: even an empty PT_TEST_LOG turns it on.
    c.logToStderr = std::getenv("PT_TEST_LOG") != nullptr;
    c.contentDir = PT_CONTENT_DIR;
    return c;
  }
  Input& input() { return app.GetService<Input>(); }
  UISystem& ui() { return app.GetService<UISystem>(); }

  // A root canvas scaled from the 1080 x 1920 reference.
  GameObject* MakeCanvas(int sortingOrder = 0, float match = 0) {
    GameObject* go = app.CreateGameObject("Canvas");
    go->AddComponent<RectTransform>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    // 0 scales by width and 1 by height, with a blend between them.
    scaler->matchWidthOrHeight = match;
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return go;
  }
  // A child rectangle with the given anchors, pivot, position and size.
  RectTransform* MakeRect(const char* name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                          Vec2 pos, Vec2 size) {
    GameObject* go = app.CreateGameObject(name, parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    // The size is added to the span between the anchors. With equal anchors it is the full size;
    // with anchors at opposite corners, zero means filling the parent.
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  RectTransform* MakeCentered(const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
    return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  }
  ui::Image* Solid(RectTransform* rt) { return rt->gameObject()->AddComponent<ui::Image>(); }

  // Press and release get a frame each, so the interface sees the button held before it sees it
  // let go.
  void Click(Vec2 p) {
    input().PointerDown(p);
    app.Frame();
    input().PointerUp(p);
    app.Frame();
  }

  App app;
};

// Allows a hundredth of a pixel per component for rounding in the canvas scale; the label tells
// failing rectangles apart.
inline void ExpectRect(Rect got, Rect want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << what;
  EXPECT_NEAR(got.y, want.y, 0.01f) << what;
  EXPECT_NEAR(got.width, want.width, 0.01f) << what;
  EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

}  // namespace pt::test
