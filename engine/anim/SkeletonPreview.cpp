/*
 * Draws one skeleton at evenly spaced moments of an animation and writes the frames as a
 * single-row PNG. Names are checked before any object is created, so those failures have nothing
 * to clean up. The frames are then posed twice: once to measure a box that holds them all, and
 * once to draw each through the same fixed camera, so the character keeps its size and place
 * across the strip.
 */
#include "engine/anim/SkeletonPreview.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/content/Json.h"
#include "engine/object/App.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace pt {

namespace {

int Fail(App& app, const std::string& message) {
  app.log().Error("--preview-skeleton: {}", message);
  return 2;
}

std::string Names(const std::vector<std::string>& names) {
  std::string out;
  for (auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "none" : out;
}

// An empty first box is dropped, so accumulation can start from a default Rect without pulling the
// origin into the result. For example {0, 0, 10, 20} with {-5, 5, 10, 30} spans x -5..10 and y
// 0..35, giving {-5, 0, 15, 35}.
Rect Union(Rect a, Rect b) {
  if (a.width <= 0 && a.height <= 0) return b;
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

int PreviewSkeleton(App& app, const std::string& name, const std::string& anim, const std::string& skin,
                    const std::string& outPath) {
  SkeletonPreviewOptions o;
  o.skeleton = name;
  o.animation = anim;
  o.skin = skin;
  o.outPath = outPath;
  return PreviewSkeleton(app, o);
}

int PreviewSkeleton(App& app, const SkeletonPreviewOptions& o) {
  auto* renderer = app.TryService<Renderer>();
  if (!renderer || !renderer->ok()) return Fail(app, "no renderer to draw with");
  auto data = app.GetService<AnimationSystem>().LoadSkeleton(o.skeleton);
  if (!data) return Fail(app, "no skeleton \"" + o.skeleton + "\"");
  const AnimationData* animation = nullptr;
  // A requested animation must exist, but an empty request falls back to the first one. With no
  // animations at all the pointer stays null, and every frame shows the setup pose.
  if (!o.animation.empty()) {
    animation = data->FindAnimation(o.animation);
    if (!animation) {
      std::vector<std::string> names;
      for (auto& a : data->animations) names.push_back(a.name);
      return Fail(app, "skeleton " + o.skeleton + " has no animation \"" + o.animation + "\" (has: " + Names(names) + ")");
    }
  } else if (!data->animations.empty()) {
    animation = &data->animations.front();
  }
  if (!o.skin.empty() && !data->FindSkin(o.skin)) {
    std::vector<std::string> names;
    for (auto& s : data->skins) names.push_back(s.name);
    return Fail(app, "skeleton " + o.skeleton + " has no skin \"" + o.skin + "\" (has: " + Names(names) + ")");
  }
  // At least one frame keeps timeOf from dividing by zero, and the upper limits bound the strip at
  // 64 x 1024 = 65536 pixels wide.
  int frames = std::clamp(o.frames, 1, 64);
  int cell = std::clamp(o.cellSize, 16, 1024);

  GameObject* holder = app.CreateGameObject("SkeletonPreview");
  auto* sa = holder->AddComponent<SkeletonAnimation>();
  // Each pose restarts the animation, so a mix time would let the previous frame's pose bleed into
  // the next.
  sa->defaultMix = 0;
  // 100 skeleton units make one world unit. Bounds are used below as skeleton units, so camera
  // size and position multiply by this scale.
  sa->scale = 0.01f;
  sa->Initialize(app, data);
  if (!o.skin.empty()) sa->SetSkin(o.skin);
  float duration = animation ? animation->duration : 0;
  // Poses the character `t` seconds into one pass of the animation.
  auto pose = [&](float t) {
    if (animation) {
      sa->SetAnimation(0, animation->name, true);
      sa->Step(t);
    } else {
      sa->SetToSetupPose();
    }
  };
  // Divides by frames rather than frames - 1, so the end of the pass, which in a loop repeats
  // frame 0, is not drawn. A 2 second animation in 8 frames is sampled at 0, 0.25 and so on up to
  // 1.75.
  auto timeOf = [&](int i) { return duration * static_cast<float>(i) / static_cast<float>(frames); };

  // One camera framing every pose of the strip, with a margin.
  Rect box;
  for (int i = 0; i < frames; ++i) {
    pose(timeOf(i));
    box = Union(box, sa->skeleton()->Bounds());
  }
  // The longer side decides, since cells are square, and the floor of 1 keeps an empty box from
  // giving a zero-sized view. A 200 x 300 box gives 300 * 0.01 * 1.15 = 3.45 world units, so the
  // orthographic half-height is 1.725.
  float side = std::max({box.width, box.height, 1.0f}) * sa->scale * 1.15f;
  GameObject* camObject = app.CreateGameObject("SkeletonPreviewCamera");
  camObject->transform()->SetPosition({(box.x + box.width / 2) * sa->scale, (box.y + box.height / 2) * sa->scale, -10});
  auto* cam = camObject->AddComponent<Camera>();
  cam->orthographicSize = side / 2;
  cam->backgroundColor = Color::FromRGBA8(0xF4EFE3FF);
  cam->depth = 1000;

  Texture2D strip(cell * frames, cell);
  std::vector<Color32> out(static_cast<std::size_t>(cell) * cell * frames);
  bool drawn = true;
  for (int i = 0; i < frames && drawn; ++i) {
    pose(timeOf(i));
    Texture2D shot;
    drawn = renderer->RenderCameraToTexture(*cam, shot, cell, cell);
    if (!drawn) break;
    const auto& px = shot.GetPixels32();
    Color bg = cam->backgroundColor;
    for (int y = 0; y < cell; ++y)
      for (int x = 0; x < cell; ++x) {
        Color32 c = px[static_cast<std::size_t>(y) * cell + x];
        // The offscreen target starts transparent: lay the frame on the background.
        float a = c.a / 255.0f;
        // Alpha weighs the step from background to pixel: 0 leaves the background, 1 gives the
        // pixel. With background 0.9, pixel 0.5 and alpha 0.5 the channel becomes 0.7.
        Color mixed{bg.r + (c.r / 255.0f - bg.r) * a, bg.g + (c.g / 255.0f - bg.g) * a, bg.b + (c.b / 255.0f - bg.b) * a, 1};
        // A thin line between frames.
        if (x == 0 && i > 0) mixed = Color::FromRGBA8(0xC9C1AEFF);
        // A strip row is cell * frames pixels long, and frame i starts i * cell into it. With
        // 256-pixel cells and 8 frames, pixel (3, 1) of frame 2 lands at 2048 + 512 + 3 = 2563.
        out[static_cast<std::size_t>(y) * cell * frames + static_cast<std::size_t>(i) * cell + x] = Color32::From(mixed);
      }
  }
  // Both helpers go before the result is tested, so a failed draw leaves neither in the App.
  app.DestroyImmediate(camObject);
  app.DestroyImmediate(holder);
  if (!drawn) return Fail(app, "drawing a frame failed");
  strip.SetPixels32(std::move(out));
  std::string png = strip.EncodeToPNG(), err;
  if (png.empty()) return Fail(app, "encoding the PNG failed");
  if (!WriteFileAtomic(o.outPath, png, err)) return Fail(app, o.outPath + ": " + err);
  app.log().Info("wrote {} frames of {}{}{} to {}", frames, o.skeleton, animation ? " / " + animation->name : "",
                 o.skin.empty() ? "" : " (skin " + o.skin + ")", o.outPath);
  return 0;
}

}  // namespace pt
