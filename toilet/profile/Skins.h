#pragma once
// The skin table: names of both characters' skeleton skins and prices.
// Loaded from content (Data/Toilet/Skins.json).
#include <string>
#include <vector>

#include "engine/content/Json.h"

namespace pt {
class App;
struct ContentError;

namespace toilet {

struct InfoItem {
  std::string idSkinMale;    // skeleton skin name for male characters
  std::string idSkinFemale;  // skeleton skin name for female characters
  std::string name;
  int price = 0;  // 0: unlocked by watching a video
};

struct DataItem {
  int eTabSkin = 0;
  std::vector<InfoItem> infoItems;
};

struct SkinTable {
  std::vector<DataItem> dataItems;
  // The skins the profile and the shop use: the first tab.
  const std::vector<InfoItem>& skins() const;
};

inline constexpr const char* kSkinTablePath = "Data/Toilet/Skins";

// Parses the table; errors name the JSON path and the reason.
bool ParseSkinTable(const json& doc, SkinTable& out, const std::string& file, std::vector<ContentError>& errors);
// The table of this App's content, read once (an empty table when it is missing or bad).
const SkinTable& GetSkinTable(App& app);

}  // namespace toilet
}  // namespace pt
