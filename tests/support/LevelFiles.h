#pragma once
// What the level tests read back: a report's lines, and which level templates
// of a mode the content ships (level sets add their own beside the first ones).
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace pt::test {

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The numbers N of content/Levels/<mode>/Level<N>.json, in order.
inline std::vector<int> ShippedTemplates(const std::string& mode) {
  std::vector<int> out;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(PT_CONTENT_DIR) / "Levels" / mode)) {
    std::string name = e.path().filename().string();
    if (name.rfind("Level", 0) == 0 && e.path().extension() == ".json") out.push_back(std::stoi(name.substr(5)));
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace pt::test
