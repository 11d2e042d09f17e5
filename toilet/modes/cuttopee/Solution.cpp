/*
 * Turns the text of a solution file into a CutSolution and stops at the first fault.
 * ParseCutSolution checks the outer object and ParseSwipes each list. Errors grow from the inside
 * out: ParseSwipes names the place, such as "swipes[0].points[1]", and its caller puts the file
 * name in front.
 */
#include "toilet/modes/cuttopee/Solution.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "toilet/manager/SolutionFields.h"

namespace pt {

using nlohmann::json;

namespace {

// Appends to `out`, so the caller should pass an empty list; after a failure the swipes read
// before the fault remain in it.
bool ParseSwipes(const json& j, const std::string& where, std::vector<CutSwipe>& out, std::string& error) {
  if (!j.is_array()) return error = where + ": expected a list of swipes", false;
  for (std::size_t i = 0; i < j.size(); ++i) {
    std::string at = fmt::format("{}[{}]", where, i);
    const json& s = j[i];
    // `s` is const, and a const json must not be indexed with a missing key, so contains() comes
    // first.
    if (!s.is_object() || !s.contains("points") || !s["points"].is_array())
      return error = at + ".points: expected two points [x, y]", false;
    const json& pts = s["points"];
    if (pts.size() != 2) return error = at + ".points: a swipe is straight: exactly two points", false;
    Vec2 p[2];
    for (std::size_t k = 0; k < 2; ++k) {
      const json& q = pts[k];
      if (!q.is_array() || q.size() != 2 || !q[0].is_number() || !q[1].is_number())
        return error = fmt::format("{}.points[{}]: expected [x, y]", at, k), false;
      p[k] = {q[0].get<float>(), q[1].get<float>()};
    }
    CutSwipe swipe{p[0], p[1]};
    if (!ReadSolutionFrames(s, "frames", 1, swipe.frames, at, error) || !ReadSolutionFrames(s, "after", 0, swipe.after, at, error))
      return false;
    out.push_back(swipe);
  }
  return true;
}

}  // namespace

bool ParseCutSolution(const std::string& text, const std::string& file, CutSolution& out, std::string& error) {
  // With exceptions off, bad JSON comes back as a discarded value, tested next.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return error = file + ": not a JSON object", false;
  // Indexing a missing key below would insert a null and report "expected a list" instead of
  // "missing".
  for (const char* key : {"swipes", "wrongCut"})
    if (!j.contains(key)) return error = file + ": " + key + ": missing", false;
  std::string err;
  if (!ParseSwipes(j["swipes"], "swipes", out.swipes, err) || !ParseSwipes(j["wrongCut"], "wrongCut", out.wrongCut, err))
    return error = file + ": " + err, false;
  // An empty list passes ParseSwipes, so it is refused here.
  if (out.swipes.empty()) return error = file + ": swipes: a level is won by one swipe or more", false;
  if (out.wrongCut.empty()) return error = file + ": wrongCut: one swipe or more that must lose", false;
  return true;
}

}  // namespace pt
