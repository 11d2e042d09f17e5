/*
 * Makes water usable in an app and in its templates. InstallWater adds the Water2D service, then
 * lists the fields of the volume component in the component registry under the names that
 * templates use. The codec above it reads the JSON object for the settings type of the surface
 * field, checking each key and its range.
 */
#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "engine/water/Water2D.h"
#include "engine/water/WaterVolume2D.h"

namespace pt {

// {"tension": 30, "waveAmplitude": 0.05, ...}: the keys of WaterSurfaceSettings,
// each optional; unknown keys are errors.
template <> struct FieldCodec<WaterSurfaceSettings> {
  static constexpr const char* kind = "water surface settings";
  // Goes on after a bad key, so one pass reports every problem. The result is false if at least
  // one key failed, yet the good keys have been written by then.
  static bool Read(const json& j, WaterSurfaceSettings& out, FieldContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected an object, got " + std::string(j.type_name()));
    const std::pair<const char*, float*> keys[] = {
        {"columnSpacing", &out.columnSpacing}, {"tension", &out.tension},
        {"damping", &out.damping},             {"rippleSpeed", &out.rippleSpeed},
        {"waveAmplitude", &out.waveAmplitude}, {"waveLength", &out.waveLength},
        {"waveSpeed", &out.waveSpeed},         {"maxDisplacement", &out.maxDisplacement}};
    bool ok = true;
    // The path is extended by each key so that errors point at the exact spot, and is put back
    // before returning.
    std::string base = ctx.path;
    for (auto& [k, v] : j.items()) {
      ctx.path = JsonPathJoin(base, k);
      float* target = nullptr;
      std::string names;
      for (auto& [name, ptr] : keys) {
        if (k == name) target = ptr;
        names += (names.empty() ? "" : ", ") + std::string(name);
      }
      if (!target) {
        // Fail stands left of the && so that it runs even when ok is already false.
        ok = ctx.Fail("unknown key \"" + k + "\" (one of: " + names + ")") && ok;
        continue;
      }
      // A bad value is reported and never lands: the setting keeps its last one.
      float value = *target;
      if (!FieldCodec<float>::Read(v, value, ctx)) {
        ok = false;
        continue;
      }
      // Column spacing and wave length serve as divisors and must be above 0, while 0 is allowed
      // for the rest. The negated comparisons also turn away NaN.
      bool positive = target == &out.columnSpacing || target == &out.waveLength;
      if (positive ? !(value > 0) : !(value >= 0))
        ok = ctx.Fail(positive ? "must be above 0" : "must not be negative") && ok;
      else
        *target = value;
    }
    ctx.path = base;
    return ok;
  }
};

void InstallWater(App& app) {
  app.AddService<Water2D>();
  app.GetService<ComponentRegistry>()
      .Register<WaterVolume2D>("WaterVolume2D")
      .Field("sortingLayerName", &Drawable::sortingLayerName)
      .Field("sortingOrder", &Drawable::sortingOrder)
      .Field("density", &WaterVolume2D::density)
      .Field("linearDrag", &WaterVolume2D::linearDrag)
      .Field("angularDrag", &WaterVolume2D::angularDrag)
      .Field("quadraticDrag", &WaterVolume2D::quadraticDrag)
      .Field("colliderMask", &WaterVolume2D::colliderMask)
      .Field("surface", &WaterVolume2D::surface)
      .Field("splashStrength", &WaterVolume2D::splashStrength)
      .Field("splashMinSpeed", &WaterVolume2D::splashMinSpeed)
      .Field("color", &WaterVolume2D::color)
      .Field("deepColor", &WaterVolume2D::deepColor)
      .Field("surfaceColor", &WaterVolume2D::surfaceColor)
      .Field("surfaceWidth", &WaterVolume2D::surfaceWidth);
}

}  // namespace pt
