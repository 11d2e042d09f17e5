/*
 * Reads a solution file in two layers: ParseStroke checks one stroke and names the bad field, and
 * ParseDogSolution puts the file name in front. Reading stops at the first error, and `out` may
 * then be partly filled.
 */
#include "dog/play/Solution2.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pt::dog {

using nlohmann::json;

namespace {

// The comma in each error return sets the message first and then yields false. Points are
// appended, so `out` should come in empty.
bool ParseStroke(const json& doc, const char* key, DogStroke& out, std::string& error) {
  if (!doc.contains(key)) return error = fmt::format("{}: missing", key), false;
  const json& s = doc[key];
  if (!s.is_object() || !s.contains("points") || !s["points"].is_array())
    return error = fmt::format("{}.points: expected a list of [x, y]", key), false;
  for (std::size_t k = 0; k < s["points"].size(); ++k) {
    const json& p = s["points"][k];
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
      return error = fmt::format("{}.points[{}]: expected [x, y]", key, k), false;
    out.points.push_back({p[0].get<float>(), p[1].get<float>()});
  }
  if (out.points.size() < 2) return error = fmt::format("{}.points: a stroke needs two or more points", key), false;
  // Optional: without it the stroke keeps its default of 40 frames.
  if (s.contains("frames")) {
    if (!s["frames"].is_number_integer() || s["frames"].get<int>() < 1 || s["frames"].get<int>() > 10000)
      return error = fmt::format("{}.frames: expected a whole number from 1 to 10000", key), false;
    out.frames = s["frames"].get<int>();
  }
  return true;
}

}  // namespace

bool ParseDogSolution(const std::string& text, const std::string& file, DogSolution& out, std::string& error) {
  // The last argument turns exceptions off; bad text gives a discarded value, tested next.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return error = file + ": not a JSON object", false;
  std::string err;
  if (!ParseStroke(doc, "win", out.win, err) || !ParseStroke(doc, "lose", out.lose, err))
    return error = file + ": " + err, false;
  if (!doc.contains("stars")) return error = file + ": stars: missing", false;
  if (!doc["stars"].is_number_integer() || doc["stars"].get<int>() < 0 || doc["stars"].get<int>() > 3)
    return error = file + ": stars: expected a whole number from 0 to 3", false;
  out.stars = doc["stars"].get<int>();
  return true;
}

}  // namespace pt::dog
