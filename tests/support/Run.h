#pragma once
// Running the game's command line in-process and reading the trace it wrote.
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessRun.h"

namespace pt::test {

// ParseCommandLine over `args` (the program name is added).
inline std::optional<int> Parse(std::vector<std::string> args, RunOptions& o) {
  args.insert(args.begin(), "puzzletrio");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o);
}

// One JSON object per line of a trace file.
inline std::vector<nlohmann::json> ReadTrace(const std::string& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

}  // namespace pt::test
