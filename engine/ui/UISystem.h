#pragma once
// The interface system: keeps every canvas laid out for the current screen,
// turns mouse and touch input into pointer events for the objects under the
// pointer, and draws the canvases over the world.
#include <map>
#include <vector>

#include "engine/object/Service.h"
#include "engine/ui/Events.h"

namespace pt {

class App;
class Canvas;
class GameObject;
class Graphic;
class Renderer;

class UISystem : public Service {
 public:
  // Draws after the renderer's world pass; reads input after the Input service.
  static constexpr int kOrder = 200;
  explicit UISystem(App& app) : app_(app) {}
  int order() const override { return kOrder; }
  void OnFrameBegin(App& app) override;
  void OnLateUpdate(App& app) override;
  void OnRender(App& app) override;

  void Register(Canvas* c);
  void Unregister(Canvas* c);

  // The screen the canvases fit: the Input service's size, else the configured one.
  Vec2 screenSize() const;
  // Runs layout groups and places every rectangle for the current screen.
  void UpdateLayout();
  // The top graphic at a screen point that takes the pointer (null when none).
  Graphic* Raycast(Vec2 screenPoint);
  // Every such graphic, top first.
  std::vector<Graphic*> RaycastAll(Vec2 screenPoint);
  // Whether the mouse, or the first touch, is over an interface graphic.
  bool IsPointerOverUI();
  // Draws the overlay canvases (the renderer must be drawing this frame);
  // camera canvases too when there is no camera to draw them.
  void Draw(Renderer& r);
  void DrawCanvas(Renderer& r, Canvas* canvas);

  // Pixels a press must move before it becomes a drag.
  float dragThreshold = 10;

 private:
  struct Pointer {
    PointerEventData data;
    bool down = false;
  };
  std::vector<Canvas*> SortedCanvases() const;
  void ProcessPress(Pointer& p, Vec2 pos);
  void ProcessMove(Pointer& p, Vec2 pos);
  void ProcessRelease(Pointer& p, Vec2 pos);
  void ProcessHover(Pointer& p, Vec2 pos);
  GameObject* HitObject(Vec2 pos);

  App& app_;
  std::vector<Canvas*> canvases_;
  std::uint64_t nextSequence_ = 1;
  std::map<int, Pointer> pointers_;
};

bool IsPointerOverUI(App& app);

// Adds the interface system and registers the interface component types
// (needs InstallContent; draws when InstallRender added a renderer).
void InstallUI(App& app);

}  // namespace pt
