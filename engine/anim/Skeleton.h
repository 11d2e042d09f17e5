#pragma once
// A posed instance of a skeleton: the current bone values, slot attachments,
// colours and draw order, and the world matrices derived from them. Animation
// states pose it; the skeleton components draw it.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/object/Math.h"

namespace pt {

struct Bone {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  Affine2 world;  // skeleton space
};

struct Slot {
  std::string attachmentName;  // "" = nothing shown
  const AttachmentData* attachment = nullptr;
  Color color = Color::White();
};

// One attachment to draw: its picture and the four corners in skeleton space
// (bottom-left, bottom-right, top-right, top-left).
struct SkeletonQuad {
  const AttachmentData* attachment;
  Vec2 corners[4];
  Color color;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  // Slot indexes back to front.
  const std::vector<int>& drawOrder() const { return drawOrder_; }
  void SetDrawOrder(const std::vector<int>& order);

  // Mirroring: a negative scaleX flips the character left to right.
  float scaleX = 1, scaleY = 1;
  // Tints every slot (alpha fades the whole character).
  Color color = Color::White();

  void SetToSetupPose() { SetBonesToSetupPose(); SetSlotsToSetupPose(); }
  void SetBonesToSetupPose();
  // Setup attachments, colours and draw order.
  void SetSlotsToSetupPose();
  void ResetSlotColors();

  const SkinData* skin() const { return skin_; }
  // Attachments are found by name in this skin, then in the default skin, so
  // switching skins swaps the pictures and keeps the pose.
  void SetSkin(const SkinData* skin);
  // false when the slot or the attachment does not exist.
  bool SetAttachment(std::string_view slot, std::string_view attachment);
  void SetSlotAttachment(int slot, const std::string& name);
  const AttachmentData* FindAttachment(int slot, std::string_view name) const;

  void UpdateWorldTransform();
  // Bone values in skeleton space (after UpdateWorldTransform).
  Vec2 BonePosition(int bone) const { return {bones_[bone].world.tx, bones_[bone].world.ty}; }
  // Attachments in draw order with their corners; skipped when they have no size.
  void CollectQuads(std::vector<SkeletonQuad>& out) const;
  // The box around every attachment in skeleton space.
  Rect Bounds() const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<int> drawOrder_;
  const SkinData* skin_ = nullptr;
};

}  // namespace pt
