#include "engine/anim/SkeletonComponent.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/object/App.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlUtil.h"
#include "engine/ui/RectTransform.h"

namespace pt {

// ---------------------------------------------------------------- SkeletonCore

bool SkeletonCore::Initialize(App& app, std::shared_ptr<const SkeletonData> data) {
  app_ = &app;
  if (!data && !skeletonData.empty()) data = app.GetService<AnimationSystem>().LoadSkeleton(skeletonData.path);
  if (!data) return false;
  skeleton_ = std::make_unique<Skeleton>(data);
  state_ = std::make_unique<AnimationState>(data);
  state_->defaultMix = defaultMix;
  App* a = &app;
  state_->warn = [a](const std::string& m) { a->log().Warn("{}", m); };
  if (!initialSkin.empty()) SetSkin(initialSkin);
  SetFlipX(initialFlipX);
  if (!animationName.empty()) state_->SetAnimation(0, animationName, loop);
  state_->Apply(*skeleton_);
  return true;
}

bool SkeletonCore::EnsureLoaded() {
  // A component added in code gets its skeletonData after Awake: load it on first use.
  if (!skeleton_ && app_ && !skeletonData.empty() && !loadTried_) {
    loadTried_ = true;
    Initialize(*app_);
  }
  return skeleton_ != nullptr;
}

TrackEntry* SkeletonCore::SetAnimation(int track, std::string_view name, bool loopIt) {
  return EnsureLoaded() ? state_->SetAnimation(track, name, loopIt) : nullptr;
}
TrackEntry* SkeletonCore::AddAnimation(int track, std::string_view name, bool loopIt, float delay) {
  return EnsureLoaded() ? state_->AddAnimation(track, name, loopIt, delay) : nullptr;
}
TrackEntry* SkeletonCore::SetEmptyAnimation(int track, float mix) {
  return EnsureLoaded() ? state_->SetEmptyAnimation(track, mix) : nullptr;
}
void SkeletonCore::ClearTrack(int track) {
  if (state_) state_->ClearTrack(track);
}

bool SkeletonCore::SetSkin(std::string_view name) {
  if (!EnsureLoaded()) return false;
  const SkinData* skin = skeleton_->data().FindSkin(name);
  if (!skin) {
    if (app_ && skeleton_->data().FirstMention("skin:" + std::string(name)))
      app_->log().Warn("skeleton {} has no skin \"{}\"", skeleton_->data().resourcePath, name);
    return false;
  }
  skeleton_->SetSkin(skin);
  return true;
}

void SkeletonCore::SetSlotsToSetupPose() {
  if (skeleton_) skeleton_->SetSlotsToSetupPose();
}

void SkeletonCore::SetToSetupPose() {
  if (!skeleton_) return;
  skeleton_->SetToSetupPose();
  skeleton_->UpdateWorldTransform();
}

void SkeletonCore::SetFlipX(bool flip) {
  if (!skeleton_) return;
  float s = std::fabs(skeleton_->scaleX);
  skeleton_->scaleX = flip ? -s : s;
  skeleton_->UpdateWorldTransform();
}

void SkeletonCore::Step(float dt) {
  if (!EnsureLoaded()) return;
  state_->Update(dt * timeScale);
  if (skeleton_) state_->Apply(*skeleton_);
}

// ---------------------------------------------------------------- SkeletonAnimation

void SkeletonAnimation::Awake() { Initialize(app()); }

void SkeletonAnimation::OnEnable() {
  Drawable::OnEnable();
  app().GetService<AnimationSystem>().Register(this);
}

void SkeletonAnimation::OnDisable() {
  Drawable::OnDisable();
  app().GetService<AnimationSystem>().Unregister(this);
}

Rect SkeletonAnimation::WorldBounds() const {
  if (!skeleton_) return {0, 0, 0, 0};
  Rect b = skeleton_->Bounds();
  Affine2 m = transform()->localToWorldMatrix() * Affine2::TRS({}, 0, {scale, scale});
  Vec2 c[4] = {m.Apply({b.x, b.y}), m.Apply({b.x + b.width, b.y}), m.Apply({b.x + b.width, b.y + b.height}),
               m.Apply({b.x, b.y + b.height})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void SkeletonAnimation::Draw(Renderer& r, const WorldView& view) {
  if (!skeleton_ || color.a <= 0) return;
  skeleton_->color = color;
  Affine2 m = view.worldToTarget * transform()->localToWorldMatrix() * Affine2::TRS({}, 0, {scale, scale});
  batch_.Draw(r, app().TryService<SkeletonRasters>(), *skeleton_, m, view.rasterScale, view.frame,
              r.softwareRenderer());
}

// ---------------------------------------------------------------- SkeletonGraphic

void SkeletonGraphic::Awake() { Initialize(app()); }

void SkeletonGraphic::OnEnable() { app().GetService<AnimationSystem>().Register(this); }

void SkeletonGraphic::OnDisable() { app().GetService<AnimationSystem>().Unregister(this); }

void SkeletonGraphic::Draw(UIDrawContext& ctx) {
  if (!skeleton_) return;
  Color tint{color.r, color.g, color.b, color.a * ctx.alpha};
  if (tint.a <= 0) return;
  skeleton_->color = tint;
  Renderer& r = ctx.renderer;
  // Screen pixels (y up) -> target pixels (y down).
  Affine2 toTarget{1, 0, 0, -1, 0, r.targetHeight()};
  Affine2 m = toTarget * transform()->localToWorldMatrix() * Affine2::TRS({}, 0, {scale, scale});
  batch_.Draw(r, app().TryService<SkeletonRasters>(), *skeleton_, m, r.deviceScale(), r.frame(), r.softwareRenderer());
}

}  // namespace pt
