/*
 * Decodes JSON values into typed field values and answers lookups in the component registry. The
 * field codecs forward to the Read functions here. On success these write the decoded value and
 * return true; a rejected value goes through ctx.Fail, which records the current file and JSON
 * path and returns false. Object references are only cut down to their path here, since their
 * targets are looked up after the whole tree exists.
 */
#include "engine/content/Fields.h"

#include <cctype>

#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"

namespace pt {

std::string ContentError::ToString() const {
  return file + ": " + (path.empty() ? "/" : path) + ": " + reason;
}

bool ResourceExists(const Resources* r, std::string_view path, const ResourceKind& kind) {
  return r && r->Exists(path, kind);
}

// Entries the list doesn't supply keep the caller's presets: a colour of three numbers keeps alpha
// 1. Numbers are written as they are read, so a bad third entry leaves the first two changed;
// callers therefore pass a local array with room for maxCount floats.
bool ReadFloats(const json& j, float* out, int minCount, int maxCount, FieldContext& ctx, const char* what) {
  if (!j.is_array() || static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > maxCount)
    return ctx.Fail(std::string("expected ") + what);
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return ctx.Fail(std::string("expected ") + what + " of numbers");
    out[i] = j[i].get<float>();
  }
  return true;
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // tolower is undefined for negative values, which a plain char can hold for non-ASCII text,
  // hence the cast to unsigned char.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

bool ReadColor(const json& j, Color& out, FieldContext& ctx) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float ch[4] = {0, 0, 0, 1};
      // Each step takes one pair of digits after the '#': "#FF8000" gives 1, 128/255 (about 0.502)
      // and 0, and alpha stays 1. The length test above guarantees that s[i + 1] exists.
      for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return ctx.Fail("bad colour \"" + s + "\" (use #RRGGBB or #RRGGBBAA)");
        ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      out = {ch[0], ch[1], ch[2], ch[3]};
      return true;
    }
    return ctx.Fail("bad colour \"" + s + "\" (use #RRGGBB or #RRGGBBAA)");
  }
  float v[4] = {1, 1, 1, 1};
  if (!ReadFloats(j, v, 3, 4, ctx, "a colour \"#RRGGBB\" or [r, g, b, a] from 0 to 1")) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool ReadLayerMask(const json& j, LayerMask& out, FieldContext& ctx) {
  if (j.is_number_unsigned() || j.is_number_integer()) {
    // A number is taken as the raw bits, so -1 becomes 0xFFFFFFFF, every layer.
    out = LayerMask(static_cast<std::uint32_t>(j.get<std::int64_t>()));
    return true;
  }
  if (!j.is_array()) return ctx.Fail("expected a list of layer names");
  // Names are gathered in a local mask, so an unknown name later in the list leaves `out`
  // untouched. Layer 3 contributes 1u << 3 = 8.
  LayerMask m;
  for (auto& e : j) {
    if (!e.is_string()) return ctx.Fail("expected a list of layer names");
    int l = ctx.layers ? ctx.layers->NameToLayer(e.get<std::string>()) : -1;
    if (l < 0) return ctx.Fail("unknown layer \"" + e.get<std::string>() + "\"");
    m.value |= 1u << l;
  }
  out = m;
  return true;
}

bool ReadResourcePath(const json& j, std::string& out, const ResourceKind& kind, FieldContext& ctx) {
  if (j.is_null()) {
    out.clear();
    return true;
  }
  if (!j.is_string()) return ctx.Fail("expected a resource path \"@Folder/Name\"");
  std::string s = j.get<std::string>();
  if (s.empty()) {
    out.clear();
    return true;
  }
  if (s[0] != '@') return ctx.Fail("resource paths start with '@': \"" + s + "\"");
  s.erase(0, 1);
  // Without resources in the context only the form of the path is checked. The path is stored
  // without its '@'.
  if (ctx.resources && !ctx.resources->Exists(s, kind))
    return ctx.Fail("missing " + std::string(kind.name) + " resource \"" + s + "\"");
  out = s;
  return true;
}

bool ReadKnownName(const json& j, std::string& out, const NameKind& kind, FieldContext& ctx) {
  if (j.is_null()) {
    out.clear();
    return true;
  }
  if (!j.is_string()) return ctx.Fail("expected a " + std::string(kind.name) + " name");
  std::string s = j.get<std::string>();
  // An empty name means none; a table to check against exists once a game installed one.
  const KnownNames* names = ctx.resources ? ctx.resources->names() : nullptr;
  if (!s.empty() && names && names->Knows(kind) && !names->Has(kind, s))
    return ctx.Fail("unknown " + std::string(kind.name) + " \"" + s + "\"");
  out = std::move(s);
  return true;
}

// The result points into the string held by `j`, so `j` must outlive it. "#Body/Line" yields
// "Body/Line", and "#" alone yields an empty view, the root.
bool ReadObjectPath(const json& j, std::string_view& out, FieldContext& ctx) {
  if (!j.is_string()) return ctx.Fail("expected an object path \"#Child/Path\"");
  const std::string& s = j.get_ref<const std::string&>();
  if (s.empty() || s[0] != '#') return ctx.Fail("object paths start with '#': \"" + s + "\"");
  out = std::string_view(s).substr(1);
  return true;
}

bool ReadObjectPath(const json& j, std::string& out, FieldContext& ctx) {
  std::string_view v;
  if (!ReadObjectPath(j, v, ctx)) return false;
  out = std::string(v);
  return true;
}

// Tests each registered type's prototype instance, so a component derived from the wanted type
// also counts.
bool TemplateNodeHasComponent(const TemplateNode& n, bool (*isType)(const Component*)) {
  for (auto& c : n.components)
    if (c.type && isType(c.type->prototype())) return true;
  return false;
}

// ------------------------------------------------------------- registry

const ComponentType* ComponentRegistry::TypeOf(const Component& c) const {
  // typeid sees the dynamic type, and the match is exact: an unregistered subclass isn't found
  // through its registered base.
  auto it = byType_.find(typeid(c).name());
  return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(const ComponentType& t) const {
  auto c = t.create();
  c->AssignTypeName(t.name);
  return c;
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [n, t] : types_) out.push_back(n);
  // The map has no defined order; sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace pt
