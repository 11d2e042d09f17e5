#pragma once
// Template codecs of the camera module's field types.
#include <optional>

#include "engine/render/Codecs.h"

namespace pt {

// World bounds: [x, y, width, height] with a width and height above 0, or
// null for none.
template <> struct FieldCodec<std::optional<Rect>> {
  static constexpr const char* kind = "rectangle or null";
  static bool Read(const json& j, std::optional<Rect>& out, FieldContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    Rect r;
    if (!FieldCodec<Rect>::Read(j, r, ctx)) return false;
    if (!(r.width > 0) || !(r.height > 0)) return ctx.Fail("the width and the height must be above 0");
    out = r;
    return true;
  }
};

}  // namespace pt
