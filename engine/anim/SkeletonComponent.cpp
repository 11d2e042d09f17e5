/*
 * Loads a skeleton, runs its animation state and draws the result, either in the world
 * (SkeletonAnimation) or in the UI (SkeletonGraphic). SkeletonCore holds the pose and the state
 * that drives it, both made by Initialize from the same data. The components call Initialize in
 * Awake and register with the AnimationSystem while enabled. Step advances the state and applies
 * it to the skeleton, and Draw reads the pose from there. Until a skeleton has loaded, drawing
 * does nothing and the animation calls return null.
 */
#include "engine/anim/SkeletonComponent.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/object/App.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlUtil.h"
#include "engine/ui/RectTransform.h"

namespace pt {

// ---------------------------------------------------------------- SkeletonCore

bool SkeletonCore::Initialize(App& app, std::shared_ptr<const SkeletonData> data) {
  // Stored before anything can fail, because EnsureLoaded needs it for a later attempt. Data
  // passed in wins over the skeletonData path.
  app_ = &app;
  if (!data && !skeletonData.empty()) data = app.GetService<AnimationSystem>().LoadSkeleton(skeletonData.path);
  if (!data) return false;
  skeleton_ = std::make_unique<Skeleton>(data);
  state_ = std::make_unique<AnimationState>(data);
  state_->defaultMix = defaultMix;
  App* a = &app;
  // The handler keeps a plain pointer to the app, so the app must outlive this state.
  state_->warn = [a](const std::string& m) { a->log().Warn("{}", m); };
  // SetSkin calls EnsureLoaded, which finds skeleton_ already set and so doesn't start a second
  // load. The skin is chosen before Apply so that attachments set by the animation are looked up
  // in it.
  if (!initialSkin.empty()) SetSkin(initialSkin);
  SetFlipX(initialFlipX);
  if (!animationName.empty()) state_->SetAnimation(0, animationName, loop);
  state_->Apply(*skeleton_);
  return true;
}

bool SkeletonCore::EnsureLoaded() {
  // A component added in code gets its skeletonData after Awake: load it on first use.
  if (!skeleton_ && app_ && !skeletonData.empty() && !loadTried_) {
    // Set before the attempt, so a load that fails here isn't repeated on every Step.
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
// Doesn't trigger a load: without a state there is no track to clear.
void SkeletonCore::ClearTrack(int track) {
  if (state_) state_->ClearTrack(track);
}

// With an unknown name the current skin stays in place. FirstMention is asked on the skeleton
// data, so components using the same data object share its answer about whether to warn.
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

// Bone values alone don't move anything drawn; the world matrices have to be derived again. The
// slot reset above needs no such step, as it leaves the bones alone.
void SkeletonCore::SetToSetupPose() {
  if (!skeleton_) return;
  skeleton_->SetToSetupPose();
  skeleton_->UpdateWorldTransform();
}

// Works from the absolute value, so repeated calls don't toggle and the size is kept: -1.5 with
// false gives 1.5, and with true stays -1.5. Before a skeleton is loaded the call has no effect;
// initialFlipX covers that case.
void SkeletonCore::SetFlipX(bool flip) {
  if (!skeleton_) return;
  float s = std::fabs(skeleton_->scaleX);
  skeleton_->scaleX = flip ? -s : s;
  skeleton_->UpdateWorldTransform();
}

// timeScale multiplies the step, so 0 freezes time while the pose is still applied.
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

// Transforms all four corners, since a turned box needs new extremes. A box from (0, 0) to (2, 1)
// turned 90 degrees counterclockwise gives x -1, y 0, width 1, height 2. Without a skeleton the
// box is empty.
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
  // Must be set before CollectQuads, so that the collected colours include this component's tint.
  skeleton_->color = color;
  std::vector<SkeletonQuad> quads;
  skeleton_->CollectQuads(quads);
  Affine2 m = view.worldToTarget * transform()->localToWorldMatrix() * Affine2::TRS({}, 0, {scale, scale});
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  for (auto& q : quads) {
    SpriteAsset* asset = r.sprites().Get(q.attachment->sprite);
    if (!asset->valid) continue;
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = m.Apply(q.corners[i]);
    // Corners run bottom-left, bottom-right, top-right, top-left, so 0 to 1 is the width and 0 to
    // 3 the height. Measuring after the transform asks for a picture at its drawn size: 50 target
    // pixels at rasterScale 2 request 100.
    float pw = (p[1] - p[0]).Length() * view.rasterScale, ph = (p[3] - p[0]).Length() * view.rasterScale;
    Image img = r.sprites().Picture(*asset, pw, ph, view.frame);
    if (!img) continue;
    SDL_Color col = ToSdlColor(q.color);
    if (col.a == 0) continue;
    SDL_Vertex v[4] = {SdlVertex(p[0], col, img, 0, 1), SdlVertex(p[1], col, img, 1, 1), SdlVertex(p[2], col, img, 1, 0),
                       SdlVertex(p[3], col, img, 0, 0)};
    r.Geometry(img.texture, v, 4, kQuad, 6);
  }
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
  std::vector<SkeletonQuad> quads;
  skeleton_->CollectQuads(quads);
  Affine2 m = transform()->localToWorldMatrix() * Affine2::TRS({}, 0, {scale, scale});
  for (auto& q : quads) {
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = m.Apply(q.corners[i]);
    Image img = ctx.renderer.SpriteImage(q.attachment->sprite, {(p[1] - p[0]).Length(), (p[3] - p[0]).Length()});
    if (!img) continue;
    ctx.renderer.DrawQuad(p, q.color, &img);
  }
}

}  // namespace pt
