#pragma once
// Skeleton files (content/Skeletons/**.json): the setup pose of a character
// (bones, slots, attachments that are SVG parts, skins) and its keyframed
// animations. Read once, shared by every skeleton instance. The format is
// documented in docs/content-format.md.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"

namespace pt {

struct BoneData {
  std::string name;
  int parent = -1;  // bones come after their parent
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  float length = 0;  // for tools only
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // the setup attachment ("" = none)
  Color color = Color::White();
};

// A picture placed on a bone: an SVG part with its offset, rotation and scale.
struct AttachmentData {
  std::string name;
  std::string sprite;  // resource path of the SVG (or PNG)
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  float width = 0, height = 0;  // in skeleton units; the part is centred on (x, y)
};

struct SkinData {
  std::string name;
  // slot index -> attachment name -> attachment
  std::map<int, std::map<std::string, AttachmentData, std::less<>>> attachments;
  const AttachmentData* Find(int slot, std::string_view name) const;
};

// How the value moves from one key to the next.
struct CurveData {
  enum Kind { Linear, Stepped, Bezier } kind = Linear;
  float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
  // Shaped progress for linear progress `t` in 0..1.
  float Apply(float t) const;
};

struct FloatKey {
  float time = 0;
  float value[2] = {0, 0};
  CurveData curve;
};

struct BoneTimeline {
  enum Kind { Rotate, Translate, Scale } kind = Rotate;
  int bone = 0;
  std::vector<FloatKey> keys;
};

struct AttachmentKey {
  float time = 0;
  std::string name;  // "" hides the slot
};

struct ColorKey {
  float time = 0;
  Color color;
  CurveData curve;
};

struct SlotTimeline {
  int slot = 0;
  std::vector<AttachmentKey> attachments;
  std::vector<ColorKey> colors;
};

struct DrawOrderKey {
  float time = 0;
  std::vector<int> order;  // slot indexes back to front; empty = setup order
};

struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct EventKey {
  float time = 0;
  EventData data;
};

struct AnimationData {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<DrawOrderKey> drawOrder;
  std::vector<EventKey> events;  // sorted by time
};

struct SkeletonData {
  std::string resourcePath;
  std::string file;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<SkinData> skins;  // skins[0] is "default"
  std::vector<AnimationData> animations;
  std::vector<EventData> events;  // declared events with their default data

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const SkinData* FindSkin(std::string_view name) const;
  const AnimationData* FindAnimation(std::string_view name) const;
  const SkinData& defaultSkin() const { return skins.front(); }

  // Logs a missing animation or skin name once per skeleton file.
  bool FirstMention(const std::string& what) const { return mentioned_.insert(what).second; }

 private:
  mutable std::set<std::string> mentioned_;
};

// Reads a skeleton file. `resourcePath` gives attachments without a sprite
// their default "<resourcePath>/<attachment name>". `spriteSize` (optional)
// gives the natural size of a sprite for attachments without a width/height.
// Faults are appended to `errors`; the result is usable even then.
using SpriteSizeLookup = std::function<bool(const std::string& sprite, Vec2& size)>;
SkeletonData ParseSkeleton(const json& doc, const std::string& file, const std::string& resourcePath,
                           std::vector<ContentError>& errors, const SpriteSizeLookup& spriteSize = {});

}  // namespace pt
