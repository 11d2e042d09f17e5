#pragma once
// Camera: an orthographic view of the world. `orthographicSize` is half the
// height it sees in world units; its position is its Transform's (a 2D
// camera is never turned: its rotation is ignored). Cameras draw
// in increasing `depth`, each into its viewport rectangle (0..1 of the
// screen, origin bottom left), clearing it to `backgroundColor` first unless
// clearFlags is Nothing, and drawing only objects whose layer is in cullingMask.
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Layers.h"
#include "engine/object/Math.h"
#include "engine/render/Texture2D.h"

namespace pt {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor = Color::FromRGBA8(0x314D79FF);
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  float depth = 0;
  LayerMask cullingMask = LayerMask::Everything();
  Rect rect{0, 0, 1, 1};

  // The camera tagged "MainCamera", else the first enabled camera; null when none.
  static Camera* main(App& app);

  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;

  // Screen pixels (origin bottom left) of the screen this camera draws to.
  Vec2 screenSize() const;
  Rect pixelRect() const;  // the viewport in screen pixels
  float aspect() const;
  // Screen and viewport points keep z as given (distance is meaningless for
  // an orthographic 2D camera).
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  // The world rectangle the camera sees.
  Rect worldRect() const;

  // Renders what this camera sees into a texture of width x height pixels
  // (thumbnails) and reads the pixels back. Null without a renderer.
  std::shared_ptr<Texture2D> RenderToTexture(int width, int height);

  std::uint64_t registerSequence = 0;
};

}  // namespace pt
