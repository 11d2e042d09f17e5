#pragma once
// The dog game's skin price table: one tab per kind of skin (dogs, bees), each
// a list of prices. A skin's id is its index in its tab. Loaded from content
// (Data/Dog/Skins.json).
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/Json.h"

namespace pt {
class App;
struct ContentError;

namespace dog {

enum class eTabSkin { Skin = 0, Bee = 1 };

struct InfoItem2 {
  int ID = 0;
  int price = 0;  // coins
};

struct DataItem2 {
  eTabSkin tab = eTabSkin::Skin;
  std::vector<InfoItem2> infoItems;
};

struct SkinTable2 {
  std::vector<DataItem2> dataItems;
  // The dog skins: the first tab (empty when the table has none).
  const std::vector<InfoItem2>& skins() const;
};

inline constexpr const char* kSkinTable2Path = "Data/Dog/Skins";

// Parses the table; errors name the JSON path and the reason.
bool ParseSkinTable2(const json& doc, SkinTable2& out, const std::string& file, std::vector<ContentError>& errors);
// The table of this App's content, read once (an empty table when it is missing or bad).
const SkinTable2& GetSkinTable2(App& app);

}  // namespace dog

template <> struct EnumNames<dog::eTabSkin> {
  static constexpr std::pair<const char*, int> values[] = {{"Skin", 0}, {"Bee", 1}};
};

}  // namespace pt
