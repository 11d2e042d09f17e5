#pragma once
// The level list: level number n (from 1) plays template `template` of mode
// `mode`, from record n - 1.
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/Json.h"

namespace pt {
struct ContentError;

namespace toilet {

enum class eMode { DrawToPee = 0, CutToPee = 1, SliceToPee = 2 };
enum class eTypeSex { Male = 0, Female = 1, Both = 2 };
enum class eTypeCharacter { Male = 0, Female = 1 };
const char* ModeName(eMode m);
}  // namespace toilet

template <> struct EnumNames<toilet::eMode> {
  static constexpr std::pair<const char*, int> values[] = {{"DrawToPee", 0}, {"CutToPee", 1}, {"SliceToPee", 2}};
};
template <> struct EnumNames<toilet::eTypeSex> {
  static constexpr std::pair<const char*, int> values[] = {{"Male", 0}, {"Female", 1}, {"Both", 2}};
};
template <> struct EnumNames<toilet::eTypeCharacter> {
  static constexpr std::pair<const char*, int> values[] = {{"Male", 0}, {"Female", 1}};
};

namespace toilet {

struct LevelData {
  int level = 0;
  int mode = 0;
  int template_ = 0;  // "template" in the JSON
};

struct LevelConfig {
  std::vector<LevelData> levels;
  // The record of level n, or null outside the list.
  const LevelData* Find(int level) const;
};

// Parses the stored JSON form {"levels": [{"level":1,"mode":0,"template":1}, ...]}.
bool ParseLevelConfig(std::string_view text, LevelConfig& out, std::string& error);
std::string LevelConfigToJson(const LevelConfig& c);
// "Levels/DrawToPee/Level7"
std::string LevelTemplatePath(const LevelData& d);

}  // namespace toilet
}  // namespace pt
