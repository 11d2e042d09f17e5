/*
 * Sets up rendering for an App and checks its picture files. InstallRender picks a renderer with
 * or without a window, gives the input service a way to turn world points into screen points,
 * registers the component types and adds checkers for .svg, .png and .slice files. The checkers
 * report through an error list: CheckPictureFile decodes a picture to prove it readable, and
 * CheckSliceFile compares borders with the sprite beside them. Input and ContentCheckers are
 * looked up once, so they have to be added before InstallRender runs for their part to take
 * effect.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/content/ContentCheck.h"
#include "engine/content/Content.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/render/Codecs.h"
#include "engine/render/Render.h"

namespace pt {

namespace {

// Adds the two sorting fields that come from Drawable, then returns the same builder so the caller
// can chain its own. It takes a non-const reference, which is why RegisterTypes first keeps each
// such builder in a local variable.
template <class T> TypeBuilder<T>& Sorting(TypeBuilder<T>& b) {
  return b.Field("sortingLayerName", &Drawable::sortingLayerName).Field("sortingOrder", &Drawable::sortingOrder);
}

// The strings are the field names that content is written against, so renaming one breaks existing
// content even though the C++ still compiles. They may differ from the member: "size" is bound to
// drawSize, and the line's "color" goes through SetColor.
void RegisterTypes(ComponentRegistry& reg) {
  reg.Register<Camera>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("rect", &Camera::rect);

  auto sprite = reg.Register<SpriteRenderer>("SpriteRenderer");
  Sorting(sprite)
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("pivot", &SpriteRenderer::pivot)
      .Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::drawSize)
      .Field("border", &SpriteRenderer::border);

  auto line = reg.Register<LineRenderer>("LineRenderer");
  Sorting(line)
      .Field("positions", &LineRenderer::positions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Property("color", &LineRenderer::color, &LineRenderer::SetColor)
      .Field("numCapVertices", &LineRenderer::numCapVertices)
      .Field("numCornerVertices", &LineRenderer::numCornerVertices);

  auto text = reg.Register<TextMesh>("TextMesh");
  Sorting(text)
      .Field("text", &TextMesh::text)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("color", &TextMesh::color)
      .Field("alignment", &TextMesh::alignment)
      .Field("verticalAlignment", &TextMesh::verticalAlignment)
      .Field("maxWidth", &TextMesh::maxWidth)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("outlineWidth", &TextMesh::outlineWidth)
      .Field("outlineColor", &TextMesh::outlineColor);

  auto ps = reg.Register<ParticleSystem>("ParticleSystem");
  Sorting(ps)
      .Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startDelay", &ParticleSystem::startDelay)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startRotation", &ParticleSystem::startRotation)
      .Field("angularVelocity", &ParticleSystem::angularVelocity)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("simulationSpace", &ParticleSystem::simulationSpace)
      .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("radius", &ParticleSystem::radius)
      .Field("boxSize", &ParticleSystem::boxSize)
      .Field("angle", &ParticleSystem::angle)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
      .Field("sprite", &ParticleSystem::sprite)
      .Field("collisionEnabled", &ParticleSystem::collisionEnabled)
      .Field("collidesWith", &ParticleSystem::collidesWith)
      .Field("bounce", &ParticleSystem::bounce)
      .Field("lifetimeLoss", &ParticleSystem::lifetimeLoss)
      .Field("sendCollisionMessages", &ParticleSystem::sendCollisionMessages)
      .Method("Play", &ParticleSystem::Play)
      .Method("Clear", &ParticleSystem::Clear);
}

}  // namespace

// Returns the reason a picture is refused, or an empty string when it passes. The size tests come
// first, so the decoder is reached only by a file that got through them.
std::string CheckPictureFile(const std::string& file) {
  std::string bytes, err;
  if (!ReadFileBytes(file, bytes, err, 32u << 20)) return err;
  // The length test keeps size() - 4 from wrapping around on a short name; the match is
  // case-sensitive.
  bool svg = file.size() >= 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
  if (svg) {
    Vec2 size;
    if (!ParseSvgSize(bytes, size)) return "no <svg> element with a width and height or viewBox";
  }
  if (!svg && !PictureSizeAllowed(bytes, 4096, &err)) return err;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // A 16 x 16 drawing is enough to prove that an SVG can be read, whatever its own size. The 0
  // tells IMG_Load_RW not to close rw, so both branches leave that to SDL_RWclose below. rw reads
  // straight from bytes, which has to live until then.
  SDL_Surface* s = svg ? IMG_LoadSizedSVG_RW(rw, 16, 16) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!s) return std::string(svg ? "not a readable SVG picture: " : "not a readable PNG picture: ") + IMG_GetError();
  SDL_FreeSurface(s);
  return {};
}

void CheckSliceFile(App& app, const std::string& file, const std::string& resPath, std::vector<ContentError>& errors) {
  json doc;
  std::string err;
  if (!ReadJsonFile(file, doc, err)) {
    errors.push_back({file, "", err});
    return;
  }
  FieldContext ctx;
  ctx.file = file;
  ctx.errors = &errors;
  SpriteBorder b;
  // ReadSliceFile gets the error list through ctx, so nothing is added here when it fails.
  if (!ReadSliceFile(doc, b, ctx)) return;
  auto* res = app.TryService<Resources>();
  auto sprite = res ? res->Resolve(resPath, kSpriteResource) : std::nullopt;
  if (!sprite) {
    errors.push_back({file, "", "no sprite \"" + resPath + "\" (.svg or .png) beside this border file"});
    return;
  }
  // Pixel borders must leave the sprite a centre (SVG sizes are known without drawing).
  std::string svg;
  Vec2 size;
  // Fractional borders and sprites other than .svg are not measured. An SVG that cannot be read or
  // sized is skipped here too, since CheckPictureFile reports that for the .svg file itself.
  if (b.fraction || sprite->extension() != ".svg" || !ReadFileBytes(sprite->string(), svg, err, 32u << 20) ||
      !ParseSvgSize(svg, size))
    return;
  // For a sprite 64 pixels wide, borders of 30 and 40 add up to 70 and are reported; the height is
  // tested the same way.
  if (b.values.left + b.values.right > size.x || b.values.bottom + b.values.top > size.y)
    errors.push_back({file, "/border",
                      fmt::format("the borders are wider than the sprite ({} x {} pixels)", size.x, size.y)});
}

void InstallRender(App& app) {
  const AppConfig& cfg = app.config();
  Renderer* renderer = nullptr;
  if (!app.headless()) {
    auto& window = app.AddService<Window>(app, cfg.width, cfg.height);
    if (window.ok()) renderer = &app.AddService<Renderer>(app, window.sdl(), cfg.width, cfg.height);
    else app.log().Error("window: {}", window.error());
  }
  // Reached with a null pointer in two cases: a headless app and a window that failed to open.
  // Either way a Renderer service is added, built without an SDL window.
  if (!renderer) app.AddService<Renderer>(app, cfg.width, cfg.height);

  if (auto* input = app.TryService<Input>())
    input->SetWorldToScreen([&app](Vec2 w) {
      // Looked up on each call, so a change of main camera takes effect at once; without a camera
      // the point is returned unchanged.
      Camera* c = Camera::main(app);
      return c ? c->WorldToScreenPoint(w).xy() : w;
    });

  RegisterTypes(app.GetService<ComponentRegistry>());

  if (auto* checkers = app.TryService<ContentCheckers>()) {
    auto check = [](App&, const std::string& file, const std::string&, std::vector<ContentError>& errors) {
      if (std::string reason = CheckPictureFile(file); !reason.empty()) errors.push_back({file, "", reason});
    };
    checkers->Add("", ".svg", check);
    checkers->Add("", ".png", check);
    checkers->Add("", ".slice", [](App& app, const std::string& file, const std::string& resPath,
                                   std::vector<ContentError>& errors) { CheckSliceFile(app, file, resPath, errors); });
  }
}

}  // namespace pt
