/*
 * Loads animator controllers and skeletons through a cache by path, steps the registered animators
 * and skeleton components each frame, and installs all of this into an app. Components register
 * themselves as raw pointers and must unregister before they go away; OnUpdate walks the two lists
 * while handlers may change them. InstallAnim adds the services, describes the component fields to
 * the registry and adds content checkers. The checkers use the same parsers as the loaders, but
 * hand faults back to the caller where the loaders log them.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/SkeletonRasters.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/object/App.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/UISystem.h"

namespace pt {

namespace {

// Natural sizes of SVG and PNG parts, read from the files themselves.
SpriteSizeLookup SpriteSizes(Resources* res) {
  // The lookup keeps the raw pointer, so it must not outlive res. False means the size is unknown,
  // which covers a missing service, file or usable header.
  return [res](const std::string& sprite, Vec2& size) {
    if (!res) return false;
    auto file = res->Resolve(sprite, kSpriteResource);
    if (!file) return false;
    std::string bytes, err;
    if (!ReadFileBytes(file->string(), bytes, err, 16u << 20)) return false;
    if (file->extension() == ".svg") return ParseSvgSize(bytes, size);
    // PNG: width and height are big-endian at bytes 16..23 of the header.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return false;
    // Bytes 0, 0, 1, 0 give 256. The cast to unsigned char comes first because a signed char of
    // 128 or more would extend its sign over the higher bytes.
    auto be = [&](std::size_t at) {
      return static_cast<float>((static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
                                (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
                                (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])));
    };
    size = {be(16), be(20)};
    return size.x > 0 && size.y > 0;
  };
}

void LogErrors(App& app, const std::vector<ContentError>& errors) {
  for (auto& e : errors) app.log().Error("{}", e.ToString());
}

}  // namespace

// A failure is cached as null like any result, so a bad path is read and logged once and later
// calls get null silently. Faults found by the parser do not by themselves reject the controller.
std::shared_ptr<const AnimatorController> AnimationSystem::LoadController(std::string_view path) {
  if (auto it = controllers_.find(path); it != controllers_.end()) return it->second;
  std::shared_ptr<const AnimatorController> result;
  auto* res = app_.TryService<Resources>();
  auto file = res ? res->Resolve(path, kAnimatorResource) : std::nullopt;
  if (!file) {
    app_.log().Error("missing animator controller \"{}\"", path);
  } else {
    json doc;
    std::string err;
    std::vector<ContentError> errors;
    if (!ReadJsonFile(file->string(), doc, err)) {
      errors.push_back({file->string(), "", err});
    } else {
      auto ctl = std::make_shared<AnimatorController>(ParseAnimatorController(doc, file->string(), errors));
      ctl->resourcePath = std::string(path);
      // A controller without states counts as failed, since its users index states by
      // defaultState.
      if (!ctl->states.empty()) result = ctl;
    }
    LogErrors(app_, errors);
  }
  controllers_.emplace(std::string(path), result);
  return result;
}

// Works like LoadController, except that whatever ParseSkeleton returns is kept: null is left for
// a missing or unreadable file. SpriteSizes supplies the picture sizes during the parse.
std::shared_ptr<const SkeletonData> AnimationSystem::LoadSkeleton(std::string_view path) {
  if (auto it = skeletons_.find(path); it != skeletons_.end()) return it->second;
  std::shared_ptr<const SkeletonData> result;
  auto* res = app_.TryService<Resources>();
  auto file = res ? res->Resolve(path, kSkeletonResource) : std::nullopt;
  if (!file) {
    app_.log().Error("missing skeleton \"{}\"", path);
  } else {
    json doc;
    std::string err;
    std::vector<ContentError> errors;
    if (!ReadJsonFile(file->string(), doc, err)) errors.push_back({file->string(), "", err});
    else result = std::make_shared<SkeletonData>(ParseSkeleton(doc, file->string(), std::string(path), errors, SpriteSizes(res)));
    LogErrors(app_, errors);
  }
  skeletons_.emplace(std::string(path), result);
  return result;
}

// Registering twice keeps one entry. During OnUpdate a new one lands at the end of the list and is
// still reached in that pass.
void AnimationSystem::Register(Animator* a) {
  if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) animators_.push_back(a);
}
// Leaves a null in place instead of erasing, because OnUpdate may be walking the list by index and
// erasing would shift a later animator into a position already passed.
void AnimationSystem::Unregister(Animator* a) { std::replace(animators_.begin(), animators_.end(), a, static_cast<Animator*>(nullptr)); }
void AnimationSystem::Register(SkeletonComponent* s) {
  if (std::find(skeletonComponents_.begin(), skeletonComponents_.end(), s) == skeletonComponents_.end())
    skeletonComponents_.push_back(s);
}
void AnimationSystem::Unregister(SkeletonComponent* s) {
  std::replace(skeletonComponents_.begin(), skeletonComponents_.end(), s, static_cast<SkeletonComponent*>(nullptr));
}

void AnimationSystem::OnUpdate(App& app) {
  float dt = app.time().deltaTime(), udt = app.time().unscaledDeltaTime();
  // Handlers may enable or disable animators: holes are left and dropped after.
  for (std::size_t i = 0; i < animators_.size(); ++i)
    if (Animator* a = animators_[i]; a && !a->destroyRequested())
      a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? udt : dt);
  // Skeletons step after the animators, so a tint written by an alpha curve this frame is already
  // in place.
  for (std::size_t i = 0; i < skeletonComponents_.size(); ++i)
    if (SkeletonComponent* s = skeletonComponents_[i]; s && !s->component().destroyRequested())
      s->Step(s->unscaledTime ? udt : dt);
  // Both lists are compacted only here, since a handler in either loop may have unregistered from
  // either list.
  std::erase(animators_, nullptr);
  std::erase(skeletonComponents_, nullptr);
}

// Parses afresh instead of calling LoadSkeleton, whose cache would yield no faults for a path
// already loaded and which logs them rather than returning them.
std::vector<ContentError> CheckSkeletonFile(App& app, const std::string& file, const std::string& resourcePath) {
  std::vector<ContentError> errors;
  json doc;
  std::string err;
  if (!ReadJsonFile(file, doc, err)) {
    errors.push_back({file, "", err});
    return errors;
  }
  ParseSkeleton(doc, file, resourcePath, errors, SpriteSizes(app.TryService<Resources>()));
  return errors;
}

namespace {

// scale and color are taken from T because each component type has its own; the other fields come
// from the shared SkeletonCore.
template <class T> void SkeletonFields(TypeBuilder<T>& b) {
  b.Field("skeletonData", &SkeletonCore::skeletonData)
      .Field("initialSkin", &SkeletonCore::initialSkin)
      .Field("animationName", &SkeletonCore::animationName)
      .Field("loop", &SkeletonCore::loop)
      .Field("timeScale", &SkeletonCore::timeScale)
      .Field("initialFlipX", &SkeletonCore::initialFlipX)
      .Field("unscaledTime", &SkeletonCore::unscaledTime)
      .Field("defaultMix", &SkeletonCore::defaultMix)
      .Field("scale", &T::scale)
      .Field("color", &T::color);
}

}  // namespace

void InstallAnim(App& app) {
  // The service doubles as the mark that installation was done, so a second call changes nothing.
  if (app.TryService<AnimationSystem>()) return;
  InstallUI(app);
  app.AddService<AnimationSystem>(app);
  // The flag records whether a Renderer exists at this moment, so a renderer has to be added
  // before this call to count.
  app.AddService<SkeletonRasters>(app.TryService<Renderer>() != nullptr);
  auto& reg = app.GetService<ComponentRegistry>();
  reg.Register<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("updateMode", &Animator::updateMode)
      .Field("keepStateOnDisable", &Animator::keepStateOnDisable);
  auto world = reg.Register<SkeletonAnimation>("SkeletonAnimation");
  world.Field("sortingLayerName", &Drawable::sortingLayerName).Field("sortingOrder", &Drawable::sortingOrder);
  SkeletonFields(world);
  auto ui = reg.Register<SkeletonGraphic>("SkeletonGraphic");
  ui.Field("raycastTarget", &Graphic::raycastTarget);
  SkeletonFields(ui);

  // The checker service is shared, so it is created only if nobody has added it yet.
  if (!app.TryService<ContentCheckers>()) app.AddService<ContentCheckers>();
  auto& checkers = app.GetService<ContentCheckers>();
  checkers.Add("Animators/", ".json", [](App&, const std::string& file, const std::string&, std::vector<ContentError>& errors) {
    json doc;
    std::string err;
    if (!ReadJsonFile(file, doc, err)) {
      errors.push_back({file, "", err});
      return;
    }
    // Parsed only for the faults it appends; the controller itself is dropped.
    ParseAnimatorController(doc, file, errors);
  });
  // A clip event calls its method on every component of the animator's own
  // object (Animator::FireEvents): one of them must have registered it.
  checkers.AddComponentCheck("Animator", [](App& a, const TemplateNode& node, const TemplateComponent& c,
                                            std::vector<ContentError>& errors) {
    auto it = c.fields.find("controller");
    if (it == c.fields.end() || !it->is_string()) return;
    std::string path = it->get<std::string>();
    // A reference is written as '@' plus a path, so a lone "@" or any other text is left alone
    // here.
    if (path.size() < 2 || path[0] != '@') return;
    auto* res = a.TryService<Resources>();
    if (!res || !res->Exists(path.substr(1), kAnimatorResource)) return;  // reported by the field's own check
    // Goes through the shared cache, so faults inside the controller are logged rather than added
    // to errors; the checker for Animators/ reports those.
    auto ctl = a.GetService<AnimationSystem>().LoadController(path.substr(1));
    if (!ctl) return;
    // Looks at every clip, whether or not a state plays it, and adds one error per event without a
    // matching method, placed at the component's controller field.
    for (auto& clip : ctl->clips)
      for (auto& e : clip.events)
        if (!TemplateNodeHasMethod(node, e.function))
          errors.push_back({c.file, JsonPathJoin(c.jsonPath, "controller"),
                            "clip \"" + clip.name + "\" of \"" + path.substr(1) + "\" calls " +
                                TemplateUnknownMethod(node, e.function, node.name)});
  });
  checkers.Add("Skeletons/", ".json", [](App& a, const std::string& file, const std::string& resourcePath,
                                          std::vector<ContentError>& errors) {
    for (auto& e : CheckSkeletonFile(a, file, resourcePath)) errors.push_back(std::move(e));
  });
}

}  // namespace pt
