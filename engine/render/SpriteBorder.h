#pragma once
// Nine-slice borders of a sprite, for drawing it sliced or tiled. In a
// template (the "border" field of a SpriteRenderer) or in a file beside the
// sprite, "<sprite>.slice" ({"border": ...}), so every use of an SVG sprite
// gets the same borders. A border is written
//   [left, bottom, right, top]               in the sprite's natural pixels, or
//   {"fraction": [left, bottom, right, top]}  as parts of its width and height.
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/render/DrawTypes.h"

namespace pt {

class App;

inline constexpr ResourceKind kSliceResource{"nine-slice border", {".slice", "", ""}};

struct SpriteBorder {
  NineSlice values;
  bool fraction = false;  // values are parts of the width (left, right) and height (bottom, top)
  bool set = false;       // given at all (an unset border falls back to the sprite's file)

  static SpriteBorder Pixels(NineSlice px) { return {px, false, true}; }
  static SpriteBorder Fractions(NineSlice f) { return {f, true, true}; }
  // In pixels of a picture of `natural` size.
  NineSlice InPixels(Vec2 natural) const;
  bool operator==(const SpriteBorder& o) const {
    return values.left == o.values.left && values.bottom == o.values.bottom && values.right == o.values.right &&
           values.top == o.values.top && fraction == o.fraction && set == o.set;
  }
};

template <> struct FieldCodec<SpriteBorder> {
  static constexpr const char* kind = "nine-slice border";
  static bool Read(const json& j, SpriteBorder& out, FieldContext& ctx);
};

// Reads a "<sprite>.slice" document; false with errors naming the field.
bool ReadSliceFile(const json& doc, SpriteBorder& out, FieldContext& ctx);

// The border in the file beside the sprite at `spritePath`, read once per
// App (none when there is no such file or it is unreadable, logged once).
std::optional<SpriteBorder> SidecarBorder(App& app, std::string_view spritePath);

}  // namespace pt
