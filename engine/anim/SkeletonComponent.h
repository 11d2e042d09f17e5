#pragma once
// The skeleton components: a skeleton with its animation state, posed every
// frame. SkeletonAnimation draws it in the world (a Drawable),
// SkeletonGraphic in the interface (a Graphic). Both share this core.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonBatch.h"
#include "engine/content/Fields.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Graphic.h"

namespace pt {

// What both skeleton components have: the data, the pose and the tracks.
class SkeletonCore {
 public:
  SkeletonRef skeletonData;
  std::string initialSkin;
  std::string animationName;  // played on track 0 when the object starts
  bool loop = true;
  float timeScale = 1;  // multiplies the state's own timeScale
  bool initialFlipX = false;
  bool unscaledTime = false;
  float defaultMix = 0.2f;

  virtual ~SkeletonCore() = default;
  bool valid() const { return skeleton_ != nullptr; }
  Skeleton* skeleton() { return skeleton_.get(); }
  AnimationState* state() { return state_.get(); }
  // The typed ways in: null / false (logged once) for unknown names.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
  TrackEntry* SetEmptyAnimation(int track, float mix);
  void ClearTrack(int track);
  // An unknown skin logs once and keeps the current one.
  bool SetSkin(std::string_view name);
  void SetSlotsToSetupPose();
  void SetToSetupPose();
  // Mirrors the character through the skeleton's scale x.
  void SetFlipX(bool flip);
  bool flipX() const { return skeleton_ && skeleton_->scaleX < 0; }

  // Builds the skeleton from skeletonData (or `data`); false when missing.
  // Components do it in Awake, and again on first use when skeletonData was
  // set after that (a component added in code).
  bool Initialize(App& app, std::shared_ptr<const SkeletonData> data = nullptr);
  bool EnsureLoaded();
  const SkeletonBatch& batch() const { return batch_; }
  // One step: time, listeners, pose.
  void Step(float dt);

 protected:
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  // The drawing kept between frames.
  SkeletonBatch batch_;
  App* app_ = nullptr;
  bool loadTried_ = false;
};

class SkeletonComponent : public SkeletonCore {
 public:
  virtual Component& component() = 0;
};

class SkeletonAnimation : public Drawable, public SkeletonComponent {
 public:
  // World units per skeleton unit (skeleton files are in pixels).
  float scale = 0.01f;
  // Tints the whole character (alpha fades it).
  Color color = Color::White();

  Component& component() override { return *this; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Draw(Renderer& r, const WorldView& view) override;
  Rect WorldBounds() const override;
};

class SkeletonGraphic : public Graphic, public SkeletonComponent {
 public:
  // Canvas units per skeleton unit.
  float scale = 1;

  SkeletonGraphic() { raycastTarget = false; }
  Component& component() override { return *this; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Draw(UIDrawContext& ctx) override;
};

}  // namespace pt
