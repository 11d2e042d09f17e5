/*
 * Turns a skeleton's JSON document into the tables the runtime poses from, and provides name
 * lookups and curve evaluation over them. Names are resolved to indexes while reading, so the
 * sections are parsed in dependency order: bones, slots, skins, events, then animations, whatever
 * their order in the document. Problems are added to an error list and reading goes on with a
 * fallback or without the faulty entry, so one pass can report many. A result is returned even
 * when errors were found, and callers must look at the list to know.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/DataReader.h"

namespace pt {

// ---------------------------------------------------------------- lookups

const AttachmentData* SkinData::Find(int slot, std::string_view name) const {
  // Attachments are grouped by slot index first, so two slots can use the same attachment name for
  // different pictures.
  auto s = attachments.find(slot);
  if (s == attachments.end()) return nullptr;
  auto a = s->second.find(name);
  return a == s->second.end() ? nullptr : &a->second;
}

// Maps progress t between two keys, 0 to 1, to a blend weight. Stepped gives 0 all the way, which
// holds the earlier key's value until the next key takes over.
float CurveData::Apply(float t) const {
  switch (kind) {
    case Linear: return t;
    case Stepped: return 0;
    case Bezier: break;
  }
  // Cubic bezier from (0,0) to (1,1) with two control points: find the curve
  // parameter whose x is t (Newton's method, bisection when it stalls), then
  // read its y. Polynomial form: ((a s + b) s + c) s.
  float cx = 3 * cx1, bx = 3 * (cx2 - cx1) - cx, ax = 1 - cx - bx;
  // The coefficients are chosen so that both curves are 0 at s 0 and 1 at s 1. For control points
  // (0.25, 0) and (0.75, 1), y has cy 0, by 3 and ay -2, so y(0.5) is (-2 * 0.5 + 3) * 0.5 * 0.5 =
  // 0.5.
  float cy = 3 * cy1, by = 3 * (cy2 - cy1) - cy, ay = 1 - cy - by;
  auto x = [&](float s) { return ((ax * s + bx) * s + cx) * s; };
  auto y = [&](float s) { return ((ay * s + by) * s + cy) * s; };
  // The time itself is a good first guess: when x is close to a straight line, s and t nearly
  // agree.
  float s = t;
  for (int i = 0; i < 8; ++i) {
    float err = x(s) - t;
    if (std::fabs(err) < 1e-6f) return y(s);
    float d = (3 * ax * s + 2 * bx) * s + cx;
    // A nearly flat slope would make the division below throw s far away, so bisection takes over.
    if (std::fabs(d) < 1e-6f) break;
    s -= err / d;
  }
  // Also reached when eight Newton steps did not converge. Halving works because x never falls
  // over 0 to 1 when both control x values lie in that range, which ReadCurve enforces. After 24
  // halvings at most, the remaining interval is tiny.
  float lo = 0, hi = 1;
  s = t;
  for (int i = 0; i < 24 && hi - lo > 1e-7f; ++i) {
    if (x(s) < t) lo = s;
    else hi = s;
    s = (lo + hi) / 2;
  }
  return y(s);
}

// Returns the first match or -1. While bones are being read it sees only those already added, and
// ReadBones relies on that to check parent order and duplicates.
int SkeletonData::FindBone(std::string_view name) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == name) return static_cast<int>(i);
  return -1;
}

const SkinData* SkeletonData::FindSkin(std::string_view name) const {
  for (auto& s : skins)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  for (auto& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

// ---------------------------------------------------------------- reading

namespace {

// Bundles what the section readers share. It holds references only, so it must not outlive the
// ParseSkeleton call that makes it.
struct Reader {
  DataReader& r;
  SkeletonData& d;
  const SpriteSizeLookup& spriteSize;
};

// "scale": 2 or [sx, sy]
void ReadScale(DataReader& r, const json& j, float& sx, float& sy) {
  auto it = j.find("scale");
  if (it == j.end()) return;
  DataReader::Scope s(r, "scale");
  if (it->is_number()) {
    sx = sy = it->get<float>();
    return;
  }
  // The values are read into a copy, so a malformed pair leaves the caller's scale as it was.
  float v[2] = {sx, sy};
  if (ReadFloats(*it, v, 2, 2, r.context(), "a number or [x, y]")) {
    sx = v[0];
    sy = v[1];
  }
}

void ReadBones(Reader& R, const json& list) {
  DataReader& r = R.r;
  DataReader::Scope s(r, "bones");
  if (!r.RequireArray(list, "bones")) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    DataReader::Scope is(r, i);
    const json& b = list[i];
    // A skipped entry gets no bone, so later bones can have indexes lower than their list
    // positions. References go by name, which keeps them right.
    if (!r.RequireObject(b, "a bone")) continue;
    r.CheckKnown(b, {"name", "parent", "x", "y", "rotation", "scale", "length"});
    BoneData bone;
    r.Get(b, "name", bone.name, true);
    if (bone.name.empty()) r.FailAt("name", "a bone needs a name");
    else if (R.d.FindBone(bone.name) >= 0) r.FailAt("name", "a second bone named \"" + bone.name + "\"");
    std::string parent;
    r.Get(b, "parent", parent);
    if (!parent.empty()) {
      // The bone itself is not in the list yet, so it cannot be its own parent, and a parent found
      // here has a lower index. UpdateWorldTransform depends on that order to work in a single
      // pass.
      bone.parent = R.d.FindBone(parent);
      if (bone.parent < 0) r.FailAt("parent", "no bone \"" + parent + "\" before this one (parents come first)");
    } else if (i > 0) {
      r.FailAt("parent", "only the first bone (the root) may have no parent");
      bone.parent = 0;
    }
    r.Get(b, "x", bone.x);
    r.Get(b, "y", bone.y);
    r.Get(b, "rotation", bone.rotation);
    r.Get(b, "length", bone.length);
    ReadScale(r, b, bone.scaleX, bone.scaleY);
    // Added even after an error, so that later parents, slots and timelines naming this bone do
    // not produce further errors.
    R.d.bones.push_back(std::move(bone));
  }
  if (R.d.bones.empty()) r.Fail("a skeleton needs at least one bone");
}

void ReadSlots(Reader& R, const json& list) {
  DataReader& r = R.r;
  DataReader::Scope s(r, "slots");
  if (!r.RequireArray(list, "slots")) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    DataReader::Scope is(r, i);
    const json& j = list[i];
    if (!r.RequireObject(j, "a slot")) continue;
    r.CheckKnown(j, {"name", "bone", "attachment", "color"});
    SlotData slot;
    r.Get(j, "name", slot.name, true);
    if (slot.name.empty()) r.FailAt("name", "a slot needs a name");
    else if (R.d.FindSlot(slot.name) >= 0) r.FailAt("name", "a second slot named \"" + slot.name + "\"");
    std::string bone;
    r.Get(j, "bone", bone, true);
    slot.bone = R.d.FindBone(bone);
    if (slot.bone < 0) {
      if (!bone.empty()) r.FailAt("bone", "no bone \"" + bone + "\"");
      // Bone 0 stands in so the stored index stays usable for drawing; ParseSkeleton makes sure at
      // least one bone exists.
      slot.bone = 0;
    }
    // An explicit null means the same as leaving the key out: the slot starts with nothing shown.
    if (auto a = j.find("attachment"); a != j.end() && !a->is_null()) r.Get(j, "attachment", slot.attachment);
    r.Get(j, "color", slot.color);
    R.d.slots.push_back(std::move(slot));
  }
}

void ReadAttachment(Reader& R, const std::string& name, const json& j, AttachmentData& a) {
  DataReader& r = R.r;
  a.name = name;
  if (!r.RequireObject(j, "an attachment")) return;
  r.CheckKnown(j, {"sprite", "x", "y", "rotation", "scale", "size"});
  // The default sprite lies under the skeleton's own path: for path "chars/hero", attachment
  // "head" uses "chars/hero/head" unless "sprite" names another.
  a.sprite = R.d.resourcePath + "/" + name;
  if (auto s = j.find("sprite"); s != j.end()) {
    DataReader::Scope ss(r, "sprite");
    ReadResourcePath(*s, a.sprite, kSpriteResource, r.context());
  }
  r.Get(j, "x", a.x);
  r.Get(j, "y", a.y);
  r.Get(j, "rotation", a.rotation);
  ReadScale(r, j, a.scaleX, a.scaleY);
  Vec2 size, natural;
  // Without a size lookup each sprite counts as found, so a document can be parsed where sprites
  // are not available.
  bool found = !R.spriteSize || R.spriteSize(a.sprite, natural);
  if (auto s = j.find("size"); s != j.end()) {
    DataReader::Scope ss(r, "size");
    FieldCodec<Vec2>::Read(*s, size, r.context());
    // A given size does not excuse a missing sprite: the size is used, but the error is still
    // reported.
    if (!found) r.FailAt("sprite", "missing sprite \"" + a.sprite + "\"");
  } else if (!found) {
    r.Fail("sprite \"" + a.sprite + "\" is missing or has no size (give \"size\": [w, h])");
  } else {
    size = natural;
  }
  if (size.x <= 0 && size.y <= 0 && !R.spriteSize) size = {100, 100};
  a.width = size.x;
  a.height = size.y;
}

void ReadSkins(Reader& R, const json& skins) {
  DataReader& r = R.r;
  DataReader::Scope s(r, "skins");
  if (!r.RequireObject(skins, "skins by name")) return;
  for (auto& [skinName, skin] : skins.items()) {
    DataReader::Scope ns(r, skinName);
    SkinData sd;
    sd.name = skinName;
    if (!r.RequireObject(skin, "a skin (slot name -> attachments)")) continue;
    for (auto& [slotName, atts] : skin.items()) {
      DataReader::Scope ss(r, slotName);
      int slot = R.d.FindSlot(slotName);
      if (slot < 0) {
        r.Fail("no slot \"" + slotName + "\"");
        // Attachments are stored by slot index, so those of an unknown slot have nowhere to go;
        // the skin's other slots are still read.
        continue;
      }
      if (!r.RequireObject(atts, "attachments by name")) continue;
      for (auto& [attName, att] : atts.items()) {
        DataReader::Scope as(r, attName);
        AttachmentData a;
        ReadAttachment(R, attName, att, a);
        sd.attachments[slot].emplace(attName, std::move(a));
      }
    }
    // The default skin goes to the front wherever the document has it, and ParseSkeleton looks
    // only there when deciding whether to add an empty one. The others keep the order in which
    // they are visited.
    if (skinName == "default") R.d.skins.insert(R.d.skins.begin(), std::move(sd));
    else R.d.skins.push_back(std::move(sd));
  }
}

// Leaves the key's curve untouched when none is given or the given one is invalid.
void ReadCurve(DataReader& r, const json& key, CurveData& c) {
  auto it = key.find("curve");
  if (it == key.end()) return;
  DataReader::Scope s(r, "curve");
  if (it->is_string()) {
    std::string k = it->get<std::string>();
    if (k == "linear") c.kind = CurveData::Linear;
    else if (k == "stepped") c.kind = CurveData::Stepped;
    else r.Fail("unknown curve \"" + k + "\" (linear, stepped or [cx1, cy1, cx2, cy2])");
    return;
  }
  float v[4] = {0, 0, 1, 1};
  if (!ReadFloats(*it, v, 4, 4, r.context(), "\"linear\", \"stepped\" or a bezier [cx1, cy1, cx2, cy2]")) return;
  // Control x outside 0 to 1 could make the curve run backwards in time, giving several y values
  // for one t. Control y is not limited, so a curve may overshoot, for example with a y of 1.5.
  if (v[0] < 0 || v[0] > 1 || v[2] < 0 || v[2] > 1) {
    r.Fail("bezier control x values must lie in 0..1");
    return;
  }
  c = {CurveData::Bezier, v[0], v[1], v[2], v[3]};
}

// Reads a list of keys with increasing times; `each` reads the rest of a key.
template <class Key, class F>
void ReadKeys(DataReader& r, const json& list, std::vector<Key>& out, float& duration, std::initializer_list<const char*> known,
              F each) {
  if (!r.RequireArray(list, "keys")) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    DataReader::Scope s(r, i);
    const json& k = list[i];
    if (!r.RequireObject(k, "a key")) continue;
    r.CheckKnown(k, known);
    Key key;
    r.Get(k, "time", key.time);
    if (key.time < 0) r.FailAt("time", "a key time cannot be negative");
    // Equal times are accepted, so two keys at 0.5 can express a sudden jump. The comparison is
    // with the last key kept, not with a skipped entry.
    if (!out.empty() && key.time < out.back().time) r.FailAt("time", "key times must not decrease");
    each(k, key);
    // The duration is shared by all timelines of an animation and only grows here: one ending at
    // 0.8 and another at 1.2 give 1.2.
    duration = std::max(duration, key.time);
    out.push_back(std::move(key));
  }
}

void ReadBoneTimelines(Reader& R, const json& bones, AnimationData& anim) {
  DataReader& r = R.r;
  DataReader::Scope s(r, "bones");
  if (!r.RequireObject(bones, "bone timelines by bone name")) return;
  for (auto& [boneName, tls] : bones.items()) {
    DataReader::Scope bs(r, boneName);
    int bone = R.d.FindBone(boneName);
    if (bone < 0) {
      r.Fail("no bone \"" + boneName + "\"");
      // Only this bone's timelines are dropped; the rest of the animation is still read.
      continue;
    }
    if (!r.RequireObject(tls, "timelines (rotate, translate, scale)")) continue;
    r.CheckKnown(tls, {"rotate", "translate", "scale"});
    auto read = [&](const char* name, BoneTimeline::Kind kind) {
      auto it = tls.find(name);
      if (it == tls.end()) return;
      DataReader::Scope ts(r, name);
      BoneTimeline tl;
      tl.kind = kind;
      tl.bone = bone;
      // An axis left out of a key takes the neutral value: a scale key with only x 2 becomes (2,
      // 1), a translate key with only x 2 becomes (2, 0).
      float def = kind == BoneTimeline::Scale ? 1.0f : 0.0f;
      if (kind == BoneTimeline::Rotate) {
        ReadKeys(r, *it, tl.keys, anim.duration, {"time", "angle", "curve"}, [&](const json& k, FloatKey& key) {
          // Rotation uses only the first of the key's values.
          r.Get(k, "angle", key.value[0]);
          ReadCurve(r, k, key.curve);
        });
      } else {
        ReadKeys(r, *it, tl.keys, anim.duration, {"time", "x", "y", "curve"}, [&](const json& k, FloatKey& key) {
          key.value[0] = key.value[1] = def;
          r.Get(k, "x", key.value[0]);
          r.Get(k, "y", key.value[1]);
          ReadCurve(r, k, key.curve);
        });
      }
      // Timelines without keys are dropped, so a stored bone timeline has at least one key.
      if (!tl.keys.empty()) anim.bones.push_back(std::move(tl));
    };
    read("rotate", BoneTimeline::Rotate);
    read("translate", BoneTimeline::Translate);
    read("scale", BoneTimeline::Scale);
  }
}

// Accepts a match in any skin, because an animation may use pictures that only some skins provide.
bool AttachmentExists(const SkeletonData& d, int slot, const std::string& name) {
  for (auto& skin : d.skins)
    if (skin.Find(slot, name)) return true;
  return false;
}

void ReadSlotTimelines(Reader& R, const json& slots, AnimationData& anim) {
  DataReader& r = R.r;
  DataReader::Scope s(r, "slots");
  if (!r.RequireObject(slots, "slot timelines by slot name")) return;
  for (auto& [slotName, tls] : slots.items()) {
    DataReader::Scope ss(r, slotName);
    int slot = R.d.FindSlot(slotName);
    if (slot < 0) {
      r.Fail("no slot \"" + slotName + "\"");
      continue;
    }
    if (!r.RequireObject(tls, "timelines (attachment, color)")) continue;
    r.CheckKnown(tls, {"attachment", "color"});
    SlotTimeline tl;
    tl.slot = slot;
    if (auto a = tls.find("attachment"); a != tls.end()) {
      DataReader::Scope as(r, "attachment");
      ReadKeys(r, *a, tl.attachments, anim.duration, {"time", "name"}, [&](const json& k, AttachmentKey& key) {
        // A missing or null name leaves the key's name empty, which means hiding the slot at that
        // time.
        if (auto n = k.find("name"); n != k.end() && !n->is_null()) {
          r.Get(k, "name", key.name);
          if (!key.name.empty() && !AttachmentExists(R.d, slot, key.name))
            r.FailAt("name", "no skin has an attachment \"" + key.name + "\" for slot \"" + slotName + "\"");
        }
      });
    }
    if (auto c = tls.find("color"); c != tls.end()) {
      DataReader::Scope cs(r, "color");
      ReadKeys(r, *c, tl.colors, anim.duration, {"time", "color", "curve"}, [&](const json& k, ColorKey& key) {
        r.Get(k, "color", key.color, true);
        ReadCurve(r, k, key.curve);
      });
    }
    // Added even when one or both key lists are empty, so users of a slot timeline must check each
    // list before reading it.
    anim.slots.push_back(std::move(tl));
  }
}

// A draw-order key moves some slots by an offset from their setup place; the
// others keep their relative order in the places left over.
void ReadDrawOrder(Reader& R, const json& list, AnimationData& anim) {
  DataReader& r = R.r;
  DataReader::Scope s(r, "drawOrder");
  // Slot indexes are also setup places, so this count bounds both.
  int count = static_cast<int>(R.d.slots.size());
  // A key that fails part way keeps an empty order, the same value as a key without offsets, and
  // SetDrawOrder takes an empty list as the setup order.
  ReadKeys(r, list, anim.drawOrder, anim.duration, {"time", "offsets"}, [&](const json& k, DrawOrderKey& key) {
    auto offs = k.find("offsets");
    if (offs == k.end()) return;  // back to the setup order
    DataReader::Scope os(r, "offsets");
    if (!r.RequireArray(*offs, "offsets")) return;
    std::vector<std::pair<int, int>> moves;  // slot, offset
    for (std::size_t i = 0; i < offs->size(); ++i) {
      DataReader::Scope is(r, i);
      const json& o = (*offs)[i];
      if (!r.RequireObject(o, "an offset {\"slot\", \"offset\"}")) return;
      std::string slotName;
      int offset = 0;
      r.Get(o, "slot", slotName, true);
      r.Get(o, "offset", offset, true);
      int slot = R.d.FindSlot(slotName);
      if (slot < 0) {
        r.FailAt("slot", "no slot \"" + slotName + "\"");
        return;
      }
      // The target place is later used as an index into the order, so it has to lie within 0 to
      // count - 1.
      if (slot + offset < 0 || slot + offset >= count) {
        r.FailAt("offset", "moves slot \"" + slotName + "\" outside the draw order");
        return;
      }
      moves.emplace_back(slot, offset);
    }
    // The walk below only moves forward through the slots, so the moves must be in ascending slot
    // order.
    std::sort(moves.begin(), moves.end());
    // Here -1 marks a free place. With four slots and slot 0 moved by 2, the walk sets place 2 to
    // slot 0 and lists 1, 2 and 3 as unchanged. Filling the free places then gives 1, 2, 0, 3.
    std::vector<int> order(count, -1);
    std::vector<int> unchanged;
    int original = 0;
    for (auto [slot, offset] : moves) {
      while (original != slot) unchanged.push_back(original++);
      // For example, slot 0 moved by 1 and slot 2 moved by -1 both claim place 1.
      if (order[original + offset] != -1) {
        r.Fail("two slots moved to the same place");
        return;
      }
      order[original + offset] = original;
      ++original;
    }
    while (original < count) unchanged.push_back(original++);
    // Goes from the back because the unchanged slots are taken from the end of their list; this
    // keeps their relative order. There are as many of them as free places.
    for (int i = count - 1; i >= 0; --i)
      if (order[i] == -1) {
        order[i] = unchanged.back();
        unchanged.pop_back();
      }
    key.order = std::move(order);
  });
}

void ReadEventKeys(Reader& R, const json& list, AnimationData& anim) {
  DataReader& r = R.r;
  DataReader::Scope s(r, "events");
  ReadKeys(r, list, anim.events, anim.duration, {"time", "name", "int", "float", "string"},
           [&](const json& k, EventKey& key) {
             r.Get(k, "name", key.data.name, true);
             const EventData* decl = nullptr;
             for (auto& e : R.d.events)
               if (e.name == key.data.name) decl = &e;
             if (!decl) {
               r.FailAt("name", "event \"" + key.data.name + "\" is not declared in \"events\"");
             } else {
               // Copies the declared defaults first, and only then are the key's own values read
               // over them. In the other order the copy would erase what the key says.
               key.data = *decl;
             }
             r.Get(k, "int", key.data.intValue);
             r.Get(k, "float", key.data.floatValue);
             r.Get(k, "string", key.data.stringValue);
           });
}

void ReadAnimations(Reader& R, const json& anims) {
  DataReader& r = R.r;
  DataReader::Scope s(r, "animations");
  if (!r.RequireObject(anims, "animations by name")) return;
  for (auto& [name, a] : anims.items()) {
    DataReader::Scope ns(r, name);
    AnimationData anim;
    anim.name = name;
    if (!r.RequireObject(a, "an animation")) continue;
    r.CheckKnown(a, {"duration", "bones", "slots", "drawOrder", "events"});
    if (auto b = a.find("bones"); b != a.end()) ReadBoneTimelines(R, *b, anim);
    if (auto sl = a.find("slots"); sl != a.end()) ReadSlotTimelines(R, *sl, anim);
    if (auto d = a.find("drawOrder"); d != a.end()) ReadDrawOrder(R, *d, anim);
    if (auto e = a.find("events"); e != a.end()) ReadEventKeys(R, *e, anim);
    // Read after the timelines, so a stated duration replaces the one found from the keys. Keys
    // ending at 0.8 with a duration of 1 leave 0.2 at the end without new keys.
    r.Get(a, "duration", anim.duration);
    R.d.animations.push_back(std::move(anim));
  }
}

}  // namespace

// Returns data with at least one bone and a default skin at the front whatever the document holds,
// so a Skeleton can be built from it even after errors.
SkeletonData ParseSkeleton(const json& doc, const std::string& file, const std::string& resourcePath,
                           std::vector<ContentError>& errors, const SpriteSizeLookup& spriteSize) {
  SkeletonData d;
  d.resourcePath = resourcePath;
  d.file = file;
  DataReader r(file, errors);
  Reader R{r, d, spriteSize};
  if (r.RequireObject(doc, "a skeleton")) {
    r.CheckKnown(doc, {"bones", "slots", "skins", "events", "animations"});
    if (auto b = doc.find("bones"); b != doc.end()) ReadBones(R, *b);
    else r.Fail("missing \"bones\"");
    if (auto s = doc.find("slots"); s != doc.end()) ReadSlots(R, *s);
    // Skins come before animations because attachment keys are checked against them.
    if (auto s = doc.find("skins"); s != doc.end()) ReadSkins(R, *s);
    if (auto e = doc.find("events"); e != doc.end()) {
      DataReader::Scope es(r, "events");
      if (r.RequireObject(*e, "events by name"))
        for (auto& [name, ev] : e->items()) {
          DataReader::Scope ns(r, name);
          EventData data;
          data.name = name;
          if (r.RequireObject(ev, "event defaults {\"int\", \"float\", \"string\"}")) {
            r.CheckKnown(ev, {"int", "float", "string"});
            r.Get(ev, "int", data.intValue);
            r.Get(ev, "float", data.floatValue);
            r.Get(ev, "string", data.stringValue);
          }
          // Declared even if its defaults were malformed, so keys using the event do not raise a
          // second error.
          d.events.push_back(std::move(data));
        }
    }
    if (auto a = doc.find("animations"); a != doc.end()) ReadAnimations(R, *a);
  }
  // Gives slots that fell back to bone 0 a bone to refer to.
  if (d.bones.empty()) d.bones.push_back({"root"});
  if (d.skins.empty() || d.skins.front().name != "default") d.skins.insert(d.skins.begin(), SkinData{"default", {}});
  // Setup attachments must exist in the default skin.
  for (std::size_t i = 0; i < d.slots.size(); ++i) {
    auto& slot = d.slots[i];
    // A name found only in another skin passes. Such a slot resolves to nothing under the default
    // skin and appears once a skin that has the attachment is set.
    if (!slot.attachment.empty() && !AttachmentExists(d, static_cast<int>(i), slot.attachment)) {
      DataReader::Scope s(r, "slots");
      DataReader::Scope is(r, i);
      r.FailAt("attachment", "no skin has an attachment \"" + slot.attachment + "\" for this slot");
    }
  }
  return d;
}

}  // namespace pt
