/*
 * Turns the JSON text of a level solution into two lists of finger drags and refuses malformed
 * input with a message naming the spot. ParseSliceSolution checks the outer object and puts the
 * file name in front, while ParseDigs checks each dig and builds the path inside it. A bad first
 * point in the second dig of Level3.json reads "Level3.json: digs[1].points[0]: expected [x, y]".
 */
#include "toilet/modes/slicetopee/Solution.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "toilet/manager/SolutionFields.h"

namespace pt {

using nlohmann::json;

namespace {

// Appends to `out`, so digs read before a failure stay in it. An empty list passes here; the
// caller refuses it.
bool ParseDigs(const json& j, const std::string& where, std::vector<SliceDig>& out, std::string& error) {
  if (!j.is_array()) return error = where + ": expected a list of digs", false;
  for (std::size_t i = 0; i < j.size(); ++i) {
    std::string at = fmt::format("{}[{}]", where, i);
    const json& s = j[i];
    // The order matters: `s` is const, and indexing a const JSON object with a missing key is
    // undefined, so contains() has to come first.
    if (!s.is_object() || !s.contains("points") || !s["points"].is_array() || s["points"].empty())
      return error = at + ".points: expected a list of one point [x, y] or more", false;
    SliceDig dig;
    const json& pts = s["points"];
    for (std::size_t k = 0; k < pts.size(); ++k) {
      const json& q = pts[k];
      if (!q.is_array() || q.size() != 2 || !q[0].is_number() || !q[1].is_number() ||
          !std::isfinite(q[0].get<double>()) || !std::isfinite(q[1].get<double>()))
        return error = fmt::format("{}.points[{}]: expected [x, y]", at, k), false;
      dig.points.push_back({q[0].get<float>(), q[1].get<float>()});
    }
    if (!ReadSolutionFrames(s, "frames", 1, dig.frames, at, error) || !ReadSolutionFrames(s, "after", 0, dig.after, at, error))
      return false;
    out.push_back(std::move(dig));
  }
  return true;
}

}  // namespace

bool ParseSliceSolution(const std::string& text, const std::string& file, SliceSolution& out, std::string& error) {
  // With exceptions switched off, a syntax error yields a discarded value, tested on the next
  // line.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return error = file + ": not a JSON object", false;
  for (const char* key : {"digs", "wrongDig"})
    if (!j.contains(key)) return error = file + ": " + key + ": missing", false;
  std::string err;
  if (!ParseDigs(j["digs"], "digs", out.digs, err) || !ParseDigs(j["wrongDig"], "wrongDig", out.wrongDig, err))
    return error = file + ": " + err, false;
  if (out.digs.empty()) return error = file + ": digs: a level is won by one dig or more", false;
  if (out.wrongDig.empty()) return error = file + ": wrongDig: one dig or more that must lose", false;
  return true;
}

}  // namespace pt
