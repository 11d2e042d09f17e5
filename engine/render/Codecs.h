#pragma once
// Template codecs of the render module's value types, for every module that
// registers fields of these types (the interface module's labels use the
// text alignments too).
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawTypes.h"

namespace pt {

template <> struct EnumNames<CameraClearFlags> {
  static constexpr std::pair<const char*, int> values[] = {{"SolidColor", 0}, {"Nothing", 1}};
};
template <> struct EnumNames<TextAlign> {
  static constexpr std::pair<const char*, int> values[] = {{"Left", 0}, {"Center", 1}, {"Right", 2}};
};
template <> struct EnumNames<TextVAlign> {
  static constexpr std::pair<const char*, int> values[] = {{"Top", 0}, {"Middle", 1}, {"Bottom", 2}};
};

// A rectangle in templates: [x, y, width, height].
template <> struct FieldCodec<Rect> {
  static constexpr const char* kind = "rectangle";
  static bool Read(const json& j, Rect& out, FieldContext& ctx) {
    float v[4] = {0, 0, 1, 1};
    if (!ReadFloats(j, v, 4, 4, ctx, "[x, y, width, height]")) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
};

}  // namespace pt
