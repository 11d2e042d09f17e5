#pragma once
// Typed field binding: how a JSON value becomes a component field. A codec per
// value type: int, float, bool, string, enums (by name or value), vectors,
// colours, lists, object references by path, resource paths, layer masks.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/content/Json.h"
#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/object/Math.h"
#include "engine/object/Names.h"

namespace pt {

class Resources;
struct TemplateNode;

// One error of a content file: the file, the JSON path inside it, the reason.
struct ContentError {
  std::string file;
  std::string path;
  std::string reason;
  std::string ToString() const;
};

// What a field decoder can reach while reading one template.
struct FieldContext {
  const Resources* resources = nullptr;
  const Layers* layers = nullptr;
  std::string file;
  std::string path;  // JSON path of the value being read
  // When set: a string that outlives the references read and, while it equals
  // `path`, a reference points at it instead of copying the path.
  const std::string* stablePath = nullptr;
  std::vector<ContentError>* errors = nullptr;
  // Object references are resolved after the whole tree exists. During a
  // check there is no tree of objects and only the path is verified. A plain
  // record: the path is a view into the JSON being read (which outlives the
  // references), the slot is the Ref to fill, and two functions of the
  // reference's type assign and check it.
  struct PendingRef {
    std::string_view objectPath;  // relative to the reference base
    std::string ownJsonPath;
    const std::string* sharedJsonPath = nullptr;  // instead of ownJsonPath
    void* slot = nullptr;
    bool (*assign)(void* slot, GameObject* target) = nullptr;  // false when the target lacks the type
    bool (*check)(const TemplateNode& target) = nullptr;
    // A method the reference's object is to be sent (a button's call): the
    // check wants a component of the target that registered it. The JSON
    // path of the name is the reference's with its last part "method".
    std::string_view method;
    const std::string& jsonPath() const { return sharedJsonPath ? *sharedJsonPath : ownJsonPath; }
  };
  std::vector<PendingRef>* refs = nullptr;

  bool Fail(std::string reason) const {
    if (errors) errors->push_back({file, path, std::move(reason)});
    return false;
  }
};

// Resource kinds, each with its file endings under content/.
struct ResourceKind {
  std::string_view name;
  std::array<std::string_view, 3> extensions;
};
inline constexpr ResourceKind kSpriteResource{"sprite", {".svg", ".png", ""}};
inline constexpr ResourceKind kTemplateResource{"template", {".json", "", ""}};
inline constexpr ResourceKind kTextResource{"text", {".txt", ".json", ""}};
inline constexpr ResourceKind kBytesResource{"bytes", {".bytes", "", ""}};
inline constexpr ResourceKind kAudioResource{"audio", {".wav", ".json", ".ogg"}};
inline constexpr ResourceKind kSkeletonResource{"skeleton", {".json", "", ""}};

bool ResourceExists(const Resources* r, std::string_view path, const ResourceKind& kind);

// A resource path written "@Sprites/Toilet/male" in templates.
template <const ResourceKind& Kind>
struct ResourceRef {
  std::string path;
  bool empty() const { return path.empty(); }
  bool operator==(const ResourceRef&) const = default;
};
using SpriteRef = ResourceRef<kSpriteResource>;
using TemplateRef = ResourceRef<kTemplateResource>;
using TextRef = ResourceRef<kTextResource>;
using AudioRef = ResourceRef<kAudioResource>;
using SkeletonRef = ResourceRef<kSkeletonResource>;

// A name of a shared kind written in data ("nextScene": "Hub"): the check
// wants it among the App's KnownNames of that kind.
template <const NameKind& Kind> struct NameRef {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const NameRef&) const = default;
};
using SceneNameRef = NameRef<kSceneNames>;
using EventNameRef = NameRef<kBusEventNames>;
using PrefKeyRef = NameRef<kPrefKeyNames>;

// Names of an enumeration, in value order or with explicit values:
//   template <> struct EnumNames<eMode> { static constexpr std::pair<const char*, int> values[] = {...}; };
template <class E> struct EnumNames;

template <class V, class Enable = void> struct FieldCodec;

template <> struct FieldCodec<int> {
  static constexpr const char* kind = "integer";
  static bool Read(const json& j, int& out, FieldContext& ctx) {
    if (j.is_number_integer() || (j.is_number_float() && j.get<double>() == static_cast<int>(j.get<double>()))) {
      out = static_cast<int>(j.get<double>());
      return true;
    }
    return ctx.Fail("expected an integer, got " + std::string(j.type_name()));
  }
};
template <> struct FieldCodec<float> {
  static constexpr const char* kind = "number";
  static bool Read(const json& j, float& out, FieldContext& ctx) {
    if (j.is_number()) {
      out = j.get<float>();
      return true;
    }
    return ctx.Fail("expected a number, got " + std::string(j.type_name()));
  }
};
template <> struct FieldCodec<bool> {
  static constexpr const char* kind = "boolean";
  static bool Read(const json& j, bool& out, FieldContext& ctx) {
    if (j.is_boolean()) {
      out = j.get<bool>();
      return true;
    }
    return ctx.Fail("expected true or false, got " + std::string(j.type_name()));
  }
};
template <> struct FieldCodec<std::string> {
  static constexpr const char* kind = "string";
  static bool Read(const json& j, std::string& out, FieldContext& ctx) {
    if (j.is_string()) {
      out = j.get<std::string>();
      return true;
    }
    return ctx.Fail("expected a string, got " + std::string(j.type_name()));
  }
};

bool ReadFloats(const json& j, float* out, int minCount, int maxCount, FieldContext& ctx, const char* what);

template <> struct FieldCodec<Vec2> {
  static constexpr const char* kind = "vector2";
  static bool Read(const json& j, Vec2& out, FieldContext& ctx) {
    float v[2] = {out.x, out.y};
    if (!ReadFloats(j, v, 2, 2, ctx, "[x, y]")) return false;
    out = {v[0], v[1]};
    return true;
  }
};
template <> struct FieldCodec<Vec3> {
  static constexpr const char* kind = "vector3";
  static bool Read(const json& j, Vec3& out, FieldContext& ctx) {
    float v[3] = {out.x, out.y, 0};
    if (!ReadFloats(j, v, 2, 3, ctx, "[x, y] or [x, y, z]")) return false;
    out = {v[0], v[1], v[2]};
    return true;
  }
};
bool ReadColor(const json& j, Color& out, FieldContext& ctx);
template <> struct FieldCodec<Color> {
  static constexpr const char* kind = "colour";
  static bool Read(const json& j, Color& out, FieldContext& ctx) { return ReadColor(j, out, ctx); }
};
bool ReadLayerMask(const json& j, LayerMask& out, FieldContext& ctx);
template <> struct FieldCodec<LayerMask> {
  static constexpr const char* kind = "layer mask";
  static bool Read(const json& j, LayerMask& out, FieldContext& ctx) { return ReadLayerMask(j, out, ctx); }
};

bool ReadResourcePath(const json& j, std::string& out, const ResourceKind& kind, FieldContext& ctx);
template <const ResourceKind& Kind> struct FieldCodec<ResourceRef<Kind>> {
  static constexpr const char* kind = "resource path";
  static bool Read(const json& j, ResourceRef<Kind>& out, FieldContext& ctx) {
    return ReadResourcePath(j, out.path, Kind, ctx);
  }
};

bool ReadKnownName(const json& j, std::string& out, const NameKind& kind, FieldContext& ctx);
template <const NameKind& Kind> struct FieldCodec<NameRef<Kind>> {
  static constexpr const char* kind = "name";
  static bool Read(const json& j, NameRef<Kind>& out, FieldContext& ctx) { return ReadKnownName(j, out.name, Kind, ctx); }
};

template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr const char* kind = "enumeration";
  static bool Read(const json& j, E& out, FieldContext& ctx) {
    if (j.is_string()) {
      for (auto& [n, v] : EnumNames<E>::values)
        if (j.get<std::string>() == n) {
          out = static_cast<E>(v);
          return true;
        }
      std::string names;
      for (auto& [n, v] : EnumNames<E>::values) names += (names.empty() ? "" : ", ") + std::string(n);
      return ctx.Fail("unknown name \"" + j.get<std::string>() + "\" (one of: " + names + ")");
    }
    if (j.is_number_integer()) {
      int value = j.get<int>();
      for (auto& [n, v] : EnumNames<E>::values)
        if (v == value) {
          out = static_cast<E>(v);
          return true;
        }
      return ctx.Fail("no value " + std::to_string(value) + " in this enumeration");
    }
    return ctx.Fail("expected a name or an integer, got " + std::string(j.type_name()));
  }
};

template <class T> struct FieldCodec<std::vector<T>> {
  static constexpr const char* kind = "list";
  static bool Read(const json& j, std::vector<T>& out, FieldContext& ctx) {
    if (!j.is_array()) return ctx.Fail("expected a list, got " + std::string(j.type_name()));
    // Reserve first: references into the list are kept until the tree is resolved.
    std::vector<T> items(j.size());
    bool ok = true;
    std::string base = ctx.path;
    for (std::size_t i = 0; i < j.size(); ++i) {
      ctx.path = JsonPathJoin(base, i);
      ok = FieldCodec<T>::Read(j[i], items[i], ctx) && ok;
    }
    ctx.path = base;
    out = std::move(items);
    return ok;
  }
};

// A list of exactly N values (a table with one entry per day, say); a list of
// another length is an error and leaves the field as it was.
template <class T, std::size_t N> struct FieldCodec<std::array<T, N>> {
  static constexpr const char* kind = "list";
  static bool Read(const json& j, std::array<T, N>& out, FieldContext& ctx) {
    if (!j.is_array()) return ctx.Fail("expected a list, got " + std::string(j.type_name()));
    if (j.size() != N)
      return ctx.Fail("expected a list of " + std::to_string(N) + ", got " + std::to_string(j.size()) + " values");
    std::array<T, N> items = out;
    bool ok = true;
    std::string base = ctx.path;
    for (std::size_t i = 0; i < N; ++i) {
      ctx.path = JsonPathJoin(base, i);
      ok = FieldCodec<T>::Read(j[i], items[i], ctx) && ok;
    }
    ctx.path = base;
    if (ok) out = items;
    return ok;
  }
};

// Object references: "#Body/Line" names an object of the same tree (by path from
// the template's root; "#" is the root). Ref<GameObject>, Ref<Transform> and
// Ref<AnyComponent> are all accepted; a component reference needs the target
// object to carry that component.
bool TemplateNodeHasComponent(const TemplateNode& n, bool (*isType)(const Component*));
// The path of "#Child/Path" without its '#', a view into `j`.
bool ReadObjectPath(const json& j, std::string_view& out, FieldContext& ctx);
bool ReadObjectPath(const json& j, std::string& out, FieldContext& ctx);

template <class T> struct RefResolver {
  static bool Assign(void* slot, GameObject* g) {
    auto& ref = *static_cast<Ref<T>*>(slot);
    if constexpr (std::is_same_v<T, GameObject>) {
      ref = Ref<GameObject>(g);
      return true;
    } else {
      T* c = g->GetComponent<T>();
      ref = Ref<T>(c);
      return c != nullptr;
    }
  }
  static bool IsType(const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }
  static bool Check(const TemplateNode& n) {
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>) {
      return true;
    } else {
      return TemplateNodeHasComponent(n, &IsType);
    }
  }
};

template <class T> struct FieldCodec<Ref<T>> {
  static constexpr const char* kind = "object reference";
  static bool Read(const json& j, Ref<T>& out, FieldContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    std::string_view path;
    if (!ReadObjectPath(j, path, ctx)) return false;
    if (!ctx.refs) return true;
    FieldContext::PendingRef& p = ctx.refs->emplace_back();
    p.objectPath = path;
    if (ctx.stablePath && *ctx.stablePath == ctx.path) p.sharedJsonPath = ctx.stablePath;
    else p.ownJsonPath = ctx.path;
    p.slot = &out;
    p.assign = &RefResolver<T>::Assign;
    p.check = &RefResolver<T>::Check;
    return true;
  }
};

// A vector of references keeps pointers into its own storage: they are taken
// after the final vector is in place.
template <class T> struct FieldCodec<std::vector<Ref<T>>> {
  static constexpr const char* kind = "list of object references";
  static bool Read(const json& j, std::vector<Ref<T>>& out, FieldContext& ctx) {
    if (!j.is_array()) return ctx.Fail("expected a list, got " + std::string(j.type_name()));
    out.assign(j.size(), Ref<T>());
    bool ok = true;
    std::string base = ctx.path;
    for (std::size_t i = 0; i < j.size(); ++i) {
      ctx.path = JsonPathJoin(base, i);
      ok = FieldCodec<Ref<T>>::Read(j[i], out[i], ctx) && ok;
    }
    ctx.path = base;
    return ok;
  }
};

// Copies a field from one live component to another (Instantiate of a live
// object). References inside the copied tree are mapped to the copies.
using CloneMap = std::unordered_map<const GameObject*, GameObject*>;
template <class V> struct FieldCopier {
  static void Copy(const V& src, V& dst, const CloneMap&) { dst = src; }
};
template <class T> struct FieldCopier<Ref<T>> {
  static void Copy(const Ref<T>& src, Ref<T>& dst, const CloneMap& map) {
    T* s = src.get();
    if (!s) {
      dst.reset();
      return;
    }
    const GameObject* owner;
    if constexpr (std::is_same_v<T, GameObject>) owner = s;
    else owner = s->gameObject();
    auto it = map.find(owner);
    if (it == map.end()) {
      dst = src;
      return;
    }
    if constexpr (std::is_same_v<T, GameObject>) dst = Ref<T>(it->second);
    else dst = Ref<T>(it->second->template GetComponent<T>());
  }
};
template <class T> struct FieldCopier<std::vector<Ref<T>>> {
  static void Copy(const std::vector<Ref<T>>& src, std::vector<Ref<T>>& dst, const CloneMap& map) {
    dst.assign(src.size(), Ref<T>());
    for (std::size_t i = 0; i < src.size(); ++i) FieldCopier<Ref<T>>::Copy(src[i], dst[i], map);
  }
};

}  // namespace pt
