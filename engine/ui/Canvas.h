#pragma once
// Canvas: the root of an interface tree, in screen space. Its rectangle
// covers the screen in canvas units: screen pixels divided by the scale
// factor its CanvasScaler chooses (the 1080 x 1920 reference layout, matched
// by width or height). An overlay canvas draws over the world; a
// ScreenSpaceCamera canvas is drawn by the cameras among the world's
// drawables, sorted by its sorting layer and order, so world effects can go
// over or under it. Canvases of a kind draw in increasing sortingOrder; a
// canvas nested in another draws as part of it unless it sets overrideSorting.
#include "engine/content/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/render/Drawable.h"
#include "engine/tween/Tweens.h"

namespace pt {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// sortingOrder and sortingLayerName come from Drawable.
class Canvas : public Drawable {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  bool overrideSorting = false;
  // The camera that draws a ScreenSpaceCamera canvas (unset: the main camera).
  Ref<Camera> worldCamera;

  void OnEnable() override;
  void OnDisable() override;
  // Camera canvases draw here, in the world pass; overlays later.
  void Draw(Renderer& r, const WorldView& view) override;
  bool drawnByCameras() const { return renderMode == RenderMode::ScreenSpaceCamera; }

  // A root canvas (not nested in another).
  bool isRootCanvas() const;
  // The canvas whose sorting this one follows (itself when it sorts on its own).
  const Canvas* sortingCanvas() const;
  int effectiveSortingOrder() const { return sortingCanvas()->sortingOrder; }
  float scaleFactor() const { return scaleFactor_; }
  RectTransform* rectTransform() const;

  // Sizes and places a root canvas for a screen of `screen` pixels.
  void FitScreen(Vec2 screen);

  std::uint64_t registerSequence = 0;

 private:
  float scaleFactor_ = 1;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080, 1920};
  // 0 keeps the reference width on screen, 1 the height; between blends.
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;  // for ConstantPixelSize

  float ScaleFor(Vec2 screen) const;
};

// Fades and blocks a whole subtree: its alpha multiplies every graphic
// below, `interactable` false disables the controls below, `blocksRaycasts`
// false lets the pointer through.
class CanvasGroup : public Component, public Fadable {
 public:
  float alphaValue = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  float alpha() const override { return alphaValue; }
  void SetAlpha(float a) override { alphaValue = a; }
};

template <> struct EnumNames<RenderMode> {
  static constexpr std::pair<const char*, int> values[] = {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}};
};
template <> struct EnumNames<ScaleMode> {
  static constexpr std::pair<const char*, int> values[] = {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}};
};

}  // namespace pt
