#pragma once
// Reading JSON from outside: bounded size and nesting, errors as text.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pt {

using json = nlohmann::json;

struct JsonLimits {
  std::size_t maxBytes = 32u << 20;
  int maxDepth = 64;
};

// Parses `text`; on failure returns false and a reason naming the position.
bool ParseJson(std::string_view text, json& out, std::string& error, JsonLimits limits = {});
// Reads and parses a file; the reason names the file's problem, not the file.
bool ReadJsonFile(const std::string& path, json& out, std::string& error, JsonLimits limits = {});
// Reads a whole file; false when it cannot be read or is larger than maxBytes.
bool ReadFileBytes(const std::string& path, std::string& out, std::string& error, std::size_t maxBytes = 64u << 20);
// Writes to a temporary name and renames it into place, so a failed write
// never destroys the previous file.
bool WriteFileAtomic(const std::string& path, std::string_view data, std::string& error);

// "/components/0/color" style pointer text from a list of steps.
std::string JsonPathJoin(const std::string& base, std::string_view step);
std::string JsonPathJoin(const std::string& base, std::size_t index);

}  // namespace pt
