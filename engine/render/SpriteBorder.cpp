/*
 * Turns nine-slice borders from JSON into SpriteBorder values, and those into pixels when a sprite
 * is laid out. Template fields and .slice files share one reader, so both accept the same forms
 * and limits. Borders found beside sprites are kept per App by sprite path, and sprites without
 * one are remembered too.
 */
#include "engine/render/SpriteBorder.h"

#include <map>

#include "engine/content/Resources.h"
#include "engine/object/App.h"

namespace pt {

// Left and right scale with the width, bottom and top with the height: a left fraction of 0.25 on
// a 64 pixel wide sprite gives 16.
NineSlice SpriteBorder::InPixels(Vec2 natural) const {
  if (!fraction) return values;
  return {values.left * natural.x, values.bottom * natural.y, values.right * natural.x, values.top * natural.y};
}

bool FieldCodec<SpriteBorder>::Read(const json& j, SpriteBorder& out, FieldContext& ctx) {
  const json* list = &j;
  bool fraction = false;
  if (j.is_object()) {
    if (j.size() != 1 || !j.contains("fraction"))
      return ctx.Fail("expected [left, bottom, right, top] in pixels or {\"fraction\": [left, bottom, right, top]}");
    list = &j["fraction"];
    fraction = true;
  }
  std::string base = ctx.path;
  // Errors name the nested field while the path points at it; the caller's path is put back before
  // the result is returned.
  if (fraction) ctx.path = JsonPathJoin(base, "fraction");
  float v[4] = {0, 0, 0, 0};
  bool ok = ReadFloats(*list, v, 4, 4, ctx,
                       fraction ? "[left, bottom, right, top] as parts of the sprite from 0 to 1"
                                : "[left, bottom, right, top] in the sprite's pixels, or {\"fraction\": [...]}");
  if (ok) {
    for (float x : v)
      if (x < 0 || (fraction && x > 1)) {
        ok = ctx.Fail(fraction ? "border fractions lie between 0 and 1" : "border widths may not be negative");
        break;
      }
  }
  // Opposite borders may meet but not overlap: 0.5 + 0.5 passes, 0.6 + 0.5 does not. Pixel borders
  // skip this test, since the sprite's size is not known here.
  if (ok && fraction && (v[0] + v[2] > 1 || v[1] + v[3] > 1))
    ok = ctx.Fail("left + right and bottom + top may not be more than the whole sprite (1)");
  ctx.path = base;
  if (!ok) return false;
  out = {{v[0], v[1], v[2], v[3]}, fraction, true};
  return true;
}

bool ReadSliceFile(const json& doc, SpriteBorder& out, FieldContext& ctx) {
  if (!doc.is_object() || !doc.contains("border")) return ctx.Fail("expected an object with a \"border\"");
  // Extra keys are refused before the border is read, so out stays untouched when one is present.
  for (auto& [key, value] : doc.items())
    if (key != "border") {
      std::string base = ctx.path;
      ctx.path = JsonPathJoin(base, key);
      ctx.Fail("unknown field (a .slice file has only \"border\")");
      ctx.path = base;
      return false;
    }
  std::string base = ctx.path;
  ctx.path = JsonPathJoin(base, "border");
  bool ok = FieldCodec<SpriteBorder>::Read(doc["border"], out, ctx);
  ctx.path = base;
  return ok;
}

namespace {

// Borders read from the files beside sprites, by sprite path.
struct SidecarBorders {
  // An empty optional records that the lookup was made and gave no border.
  std::map<std::string, std::optional<SpriteBorder>, std::less<>> byPath;
};

}  // namespace

std::optional<SpriteBorder> SidecarBorder(App& app, std::string_view spritePath) {
  auto& cache = app.GetService<SidecarBorders>().byPath;
  if (auto it = cache.find(spritePath); it != cache.end()) return it->second;
  std::optional<SpriteBorder> found;
  auto* res = app.TryService<Resources>();
  if (auto file = res ? res->Resolve(spritePath, kSliceResource) : std::nullopt) {
    json doc;
    std::string err;
    std::vector<ContentError> errors;
    FieldContext ctx;
    ctx.file = file->string();
    ctx.errors = &errors;
    SpriteBorder b;
    if (!ReadJsonFile(file->string(), doc, err)) app.log().Error("{}: {}", file->string(), err);
    else if (ReadSliceFile(doc, b, ctx)) found = b;
    for (auto& e : errors) app.log().Error("{}", e.ToString());
  }
  // Failures are stored as well, so a sprite without a usable file costs one lookup, not one per
  // draw.
  cache.emplace(std::string(spritePath), found);
  return found;
}

}  // namespace pt
