#pragma once
// The toilet game's player-facing texts, kept in content
// (Data/Toilet/Strings.json) rather than in code, and reached by a typed key.
// --check-content requires every key; a text missing at run time is logged
// with the file and the key and shows as empty.
#include <string>
#include <vector>

#include "engine/content/Fields.h"

namespace pt {
class App;

namespace toilet {

enum class GameText {
  LevelCaption,              // followed by the level number: "关卡 " + n
  MoreLevelsNotice,          // past the last level
  MoreLevelsNoticeAfterWin,  // the same notice as the win menu words it
  NotEnoughCoins,
  Chapter1,
  Chapter2,
  Chapter3,
};

inline constexpr const char* kGameTextPath = "Data/Toilet/Strings";

// The key of a text in the strings file.
const char* GameTextKey(GameText id);
const std::string& Text(App& app, GameText id);
// "关卡 " + level: the caption of the menus that show a level number.
std::string LevelCaption(App& app, int level);

// Every key present and a text; the errors name `file` and the key.
void CheckGameTexts(const json& doc, const std::string& file, std::vector<ContentError>& errors);

}  // namespace toilet
}  // namespace pt
