/*
 * Turns the JSON text of a solution into stroke lists and stops at the first mistake with a
 * message that names the file and the field. One stroke reader serves both the required winning
 * strokes and the optional crossing ones.
 */
#include "toilet/modes/drawtopee/Solution.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pt {

using nlohmann::json;

namespace {

// Strokes are appended as they pass, so after a failure out may hold the ones before the bad
// entry. The returns use the comma operator: the message is assigned first, then false is
// returned.
bool ParseStrokes(const json& j, const std::string& where, std::vector<SolutionStroke>& out, std::string& error) {
  if (!j.is_array()) return error = where + ": expected a list of strokes", false;
  for (std::size_t i = 0; i < j.size(); ++i) {
    std::string at = fmt::format("{}[{}]", where, i);
    const json& s = j[i];
    if (!s.is_object() || !s.contains("points") || !s["points"].is_array())
      return error = at + ".points: expected a list of [x, y]", false;
    SolutionStroke stroke;
    for (std::size_t k = 0; k < s["points"].size(); ++k) {
      const json& p = s["points"][k];
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
        return error = fmt::format("{}.points[{}]: expected [x, y]", at, k), false;
      stroke.points.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    if (stroke.points.size() < 2) return error = at + ".points: a stroke needs two or more points", false;
    // Without this field the stroke keeps its default of 30 frames. A value written as 30.0 is
    // refused, since the JSON library reads it as a floating-point number.
    if (s.contains("frames")) {
      if (!s["frames"].is_number_integer() || s["frames"].get<int>() < 1 || s["frames"].get<int>() > 10000)
        return error = at + ".frames: expected a whole number from 1 to 10000", false;
      stroke.frames = s["frames"].get<int>();
    }
    out.push_back(std::move(stroke));
  }
  return true;
}

}  // namespace

bool ParseLevelSolution(const std::string& text, const std::string& file, LevelSolution& out, std::string& error) {
  // Parsing runs with exceptions off, so broken JSON comes back as a discarded value and is
  // reported like any text that isn't an object.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return error = file + ": not a JSON object", false;
  if (!j.contains("strokes")) return error = file + ": strokes: missing", false;
  std::string err;
  // An empty list passes here; only a missing or malformed one fails.
  if (!ParseStrokes(j["strokes"], "strokes", out.strokes, err)) return error = file + ": " + err, false;
  if (j.contains("crossing") && !ParseStrokes(j["crossing"], "crossing", out.crossing, err))
    return error = file + ": " + err, false;
  return true;
}

}  // namespace pt
