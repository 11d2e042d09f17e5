#pragma once
// Fields every mode's solution file shares: a finger's timing in frames.
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pt {

// Reads the optional whole number `key` of `s` (lowest..10000) into `out`;
// false with "at.key: reason" in `error` when it is there and wrong.
inline bool ReadSolutionFrames(const nlohmann::json& s, const char* key, int lowest, int& out, const std::string& at,
                               std::string& error) {
  if (!s.contains(key)) return true;
  const nlohmann::json& v = s[key];
  if (!v.is_number_integer() || v.get<int>() < lowest || v.get<int>() > 10000)
    return error = fmt::format("{}.{}: expected a whole number from {} to 10000", at, key, lowest), false;
  out = v.get<int>();
  return true;
}

}  // namespace pt
