/*
 * Holds one live pose over shared skeleton data and turns it into quads ready to draw. Callers
 * change bone values, slots, skin or draw order, then call UpdateWorldTransform, and only after
 * that read CollectQuads or Bounds, because both use the stored world matrices. Slots keep the
 * attachment name beside the resolved pointer, so a skin change can look the names up again.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <limits>

namespace pt {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  bones_.resize(data_->bones.size());
  slots_.resize(data_->slots.size());
  // The skin and attachment pointers lead into the shared data, which data_ keeps alive as long as
  // this object.
  skin_ = &data_->defaultSkin();
  SetToSetupPose();
  UpdateWorldTransform();
}

void Skeleton::SetBonesToSetupPose() {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const BoneData& b = data_->bones[i];
    bones_[i].x = b.x;
    bones_[i].y = b.y;
    bones_[i].rotation = b.rotation;
    bones_[i].scaleX = b.scaleX;
    bones_[i].scaleY = b.scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  drawOrder_.resize(slots_.size());
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    drawOrder_[i] = static_cast<int>(i);
    slots_[i].color = data_->slots[i].color;
    // Goes through the current skin, so resetting the slots keeps the chosen skin.
    SetSlotAttachment(static_cast<int>(i), data_->slots[i].attachment);
  }
}

void Skeleton::ResetSlotColors() {
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].color = data_->slots[i].color;
}

// An empty list means the setup order 0, 1, 2 and so on. A list of another length is ignored and
// the old order stays. Entries must be valid slot indexes, since CollectQuads indexes the slots
// with them.
void Skeleton::SetDrawOrder(const std::vector<int>& order) {
  if (order.empty()) {
    for (std::size_t i = 0; i < drawOrder_.size(); ++i) drawOrder_[i] = static_cast<int>(i);
  } else if (order.size() == drawOrder_.size()) {
    drawOrder_ = order;
  }
}

const AttachmentData* Skeleton::FindAttachment(int slot, std::string_view name) const {
  if (name.empty()) return nullptr;
  if (skin_)
    if (auto* a = skin_->Find(slot, name)) return a;
  return data_->defaultSkin().Find(slot, name);
}

void Skeleton::SetSlotAttachment(int slot, const std::string& name) {
  Slot& s = slots_[slot];
  // The early return needs a resolved pointer too: a name that found nothing before is looked up
  // again.
  if (s.attachmentName == name && (s.attachment || name.empty())) return;
  s.attachmentName = name;
  s.attachment = FindAttachment(slot, name);
}

void Skeleton::SetSkin(const SkinData* skin) {
  skin_ = skin ? skin : &data_->defaultSkin();
  for (std::size_t i = 0; i < slots_.size(); ++i)
    slots_[i].attachment = FindAttachment(static_cast<int>(i), slots_[i].attachmentName);
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  int s = data_->FindSlot(slot);
  if (s < 0) return false;
  // Checked before the slot is touched, so a failed call leaves the old attachment showing. An
  // empty name passes and hides the slot.
  if (!attachment.empty() && !FindAttachment(s, attachment)) return false;
  SetSlotAttachment(s, std::string(attachment));
  return true;
}

void Skeleton::UpdateWorldTransform() {
  // The mirror sits above the root bone: with scaleX -1, a root bone at x 10 lands at -10 and its
  // children follow.
  Affine2 root = Affine2::TRS({0, 0}, 0, {scaleX, scaleY});
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const Bone& b = bones_[i];
    Affine2 local = Affine2::TRS({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
    int p = data_->bones[i].parent;
    // The parent's matrix must already be this pass's, which holds because parents precede their
    // children in the bone list.
    bones_[i].world = (p >= 0 ? bones_[p].world : root) * local;
  }
}

void Skeleton::CollectQuads(std::vector<SkeletonQuad>& out) const {
  for (int si : drawOrder_) {
    const Slot& s = slots_[si];
    const AttachmentData* a = s.attachment;
    if (!a || a->width <= 0 || a->height <= 0) continue;
    Affine2 m = bones_[data_->slots[si].bone].world * Affine2::TRS({a->x, a->y}, a->rotation, {a->scaleX, a->scaleY});
    float hw = a->width / 2, hh = a->height / 2;
    // Corners are taken around the attachment's centre, and the tint multiplies: slot alpha 0.5
    // under skeleton alpha 0.5 gives 0.25.
    SkeletonQuad q{a, {m.Apply({-hw, -hh}), m.Apply({hw, -hh}), m.Apply({hw, hh}), m.Apply({-hw, hh})},
                   {s.color.r * color.r, s.color.g * color.g, s.color.b * color.b, s.color.a * color.a}};
    out.push_back(q);
  }
}

Rect Skeleton::Bounds() const {
  std::vector<SkeletonQuad> quads;
  CollectQuads(quads);
  // With no quads the limits below would stay at their extreme start values and give a meaningless
  // box.
  if (quads.empty()) return {};
  float lo[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  float hi[2] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (auto& q : quads)
    for (auto& c : q.corners) {
      lo[0] = std::min(lo[0], c.x);
      lo[1] = std::min(lo[1], c.y);
      hi[0] = std::max(hi[0], c.x);
      hi[1] = std::max(hi[1], c.y);
    }
  return {lo[0], lo[1], hi[0] - lo[0], hi[1] - lo[1]};
}

}  // namespace pt
